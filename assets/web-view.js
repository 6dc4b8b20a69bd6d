// The web view's element model. A page is a flat list of <div> elements with ids and inline styles, and its scripts.

var window = this;
var elements = [];

var document = {
  getElementById: function (id) {
    return elements.filter(function (element) { return element.id === id; })[0] || null;
  }
};

var host = {
  outbox: [],
  postMessage: function (message) { host.outbox.push(String(message)); }
};

function eachMatch(text, pattern, visit) {
  for (var match; (match = pattern.exec(text));) visit(match);
}

function attribute(attributes, name) {
  var match = new RegExp('\\b' + name + '="([^"]*)"').exec(attributes);
  return match ? match[1] : '';
}

function parseStyle(text) {
  var style = {};
  eachMatch(text, /([a-z-]+)\s*:\s*([^;]+)/g, function (match) {
    style[match[1].replace(/-(.)/g, function (dash, letter) { return letter.toUpperCase(); })] = match[2].trim();
  });
  return style;
}

function loadPage(html) {
  eachMatch(html, /<div([^>]*)>([^<]*)<\/div>/g, function (match) {
    elements.push({id: attribute(match[1], 'id'), style: parseStyle(attribute(match[1], 'style')), textContent: match[2]});
  });
  eachMatch(html, /<script>([\s\S]*?)<\/script>/g, function (match) { (0, eval)(match[1]); });
}

function clickElement(id) {
  document.getElementById(id).onclick();
}

// Gives [start, length] along one axis, from whichever two of the near edge, the far edge and the size are set.
function span(near, far, size, room) {
  near = parseFloat(near);
  far = parseFloat(far);
  size = parseFloat(size);
  if (isNaN(size)) size = room - (near || 0) - (far || 0);
  return [isNaN(near) && !isNaN(far) ? room - far - size : near || 0, size];
}

function layOutPage(width, height) {
  return JSON.stringify(elements.map(function (element) {
    var style = element.style;
    var across = span(style.left, style.right, style.width, width);
    var down = span(style.top, style.bottom, style.height, height);
    return {
      id: element.id, shown: style.display !== 'none', clickable: !!element.onclick, text: element.textContent,
      corner: [across[0], down[0]], size: [across[1], down[1]], radius: parseFloat(style.borderRadius) || 0,
      background: style.background, color: style.color || '#000000', fontSize: parseFloat(style.fontSize) || 16
    };
  }));
}

function takeMessages() {
  return JSON.stringify(host.outbox.splice(0, host.outbox.length));
}
