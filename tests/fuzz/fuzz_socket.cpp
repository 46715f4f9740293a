// One team socket message as the client reads it: the Engine.IO and socket.io kinds, the event list,
// and the push handler of that event with the social data owner and the socket client in place.
#include <string>

#include "FuzzSupport.h"
#include "engine/core/GameObject.h"
#include "engine/net/SocketIo.h"
#include "social/GameSocketManager.h"
#include "social/SocialDataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::InitOnce(/*sourceAssets*/ false);
    JsonSocketEncoder encoder;
    const engine::SocketIo::Packet packet = engine::SocketIo::ReadPacket(std::string(fuzzsupport::Text(data, size)), encoder);
    if (packet.error.empty() && packet.socketIo == '2') {
        auto* owner = engine::GameObject::Create("SocialDataManager")->AddComponent<SocialDataManager>();
        TeamData team;
        team.id = 7;
        team.join_status = 0;
        owner->setTeamData(team);
        auto* sockets = engine::GameObject::Create("GameSocketManager")->AddComponent<GameSocketManager>();
        sockets->HandlePush(packet.event, packet.args);
    }
    fuzzsupport::EndInput();
    return 0;
}
