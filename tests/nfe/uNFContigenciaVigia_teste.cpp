#include "nfe/uNFContigenciaVigia.h"
#include <gtest/gtest.h>

namespace {

using nfe::TNFContigenciaVigia;

TEST(NFContigenciaVigia, PassaPorDocumentoNovoOuPelaVoltaDaAutoridade)
{
    const struct {
        const char* caso;
        std::set<std::string> pendentes;
        bool responde;
        bool passar;
    } passos[] = {
        {"nada pendente", {}, true, false},
        {"um documento novo", {"A"}, true, true},
        {"o mesmo, que a autoridade recusou: espera o ciclo", {"A"}, true, false},
        {"outro documento novo", {"A", "B"}, true, true},
        {"autoridade fora do ar", {"A", "B"}, false, false},
        {"ainda fora", {"A", "B"}, false, false},
        {"autoridade de volta: todos os pendentes", {"A", "B"}, true, true},
        {"e depois nada de novo", {"A", "B"}, true, false},
        {"um novo com a autoridade fora não passa", {"A", "B", "C"}, false, false},
        {"passa quando ela volta", {"A", "B", "C"}, true, true},
    };
    TNFContigenciaVigia vigia;
    for (const auto& p : passos) {
        SCOPED_TRACE(p.caso);
        int perguntas = 0;
        EXPECT_EQ(vigia.PassarAgora(p.pendentes, [&] { return ++perguntas, p.responde; }), p.passar);
        // The authority is asked only when something is pending.
        EXPECT_EQ(perguntas, p.pendentes.empty() ? 0 : 1);
    }
}

} // namespace
