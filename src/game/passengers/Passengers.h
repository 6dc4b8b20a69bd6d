#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace kerbside {

class CharacterMove;
struct Characters;

/// Sits on every bus. It seats the people who board, lets them off one by one, and ends the stop's cut-scene.
class Passengers : public Component {
public:
    /// A walker's feet are this far below the seat point that it is given.
    static constexpr float seatHeight = 0.5f;

    /// Its children are the seat points.
    Ref<Object> seats;
    /// One path for each door; its children lead from the kerb to the door.
    std::vector<Ref<Object>> doorPoses;
    Seconds passengerDropRate = 0.5s;
    /// Spoken when everybody has boarded.
    AudioClipPtr departureTime;

    /// In the order in which they sat down.
    std::vector<Ref<CharacterMove>> characterList;
    /// The last seat used.
    int seatNum = -1;
    int passengersInBus = 0;
    /// The number seated at which the current boarding is over.
    int passengersToBoard = 0;
    bool passengersBoarding = false;
    bool passengersDropping = false;
    bool passengersSitting = false;
    /// The path that people walk once they have got off.
    Ref<Object> target;

    /// The component of the player's bus.
    static Passengers& OfPlayer();

    /// Starts boarding a group. One that would fill the last seat stays behind, and the bus is sent on its way.
    void PassengersBoarding(int count);
    /// Starts letting everybody off, to walk away along `finalPath`.
    void StartDropping(Ref<Object> finalPath);
    /// Puts a walker on the next seat.
    void PassengerSit(Object& walker);
    /// Sends the passenger who sat down last out through a door.
    void GetOff();
    /// One of the door paths, at random.
    Ref<Object> ReturnTarget() const;
    static void ReversePath(Object& path);
    /// Gives everybody on the seats the seated pose.
    void SitDown();
    /// Seats eight people at once.
    void Populate(const Characters& characters);
    void DestroyPassengers();

    void FinalizeBoarding();
    void FinalizeDropping();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void StartEmpty();
    void UpdateDropping();
    void DriveOn();
    void CloseDoors();
    void ReverseDoorPaths();

    /// Until the next passenger gets off.
    Seconds timer = 0s;
    bool doorPathsLeadOut = false;
};

}  // namespace kerbside
