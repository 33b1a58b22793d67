// The demo TEF manager on real exchange files, in the test work root.
#include "GerenciadorTefDemo.h"
#include "fakes/GerenciadorTefFalso.h"
#include "plataforma/windows/Pastas.h"
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Plays the selling program against the manager over files: Pedir writes a request, lets Atender
// handle it in the same thread, then reads the answer back. No waiting is needed, since the files
// are checked as soon as Atender returns.
class TefDemo : public testing::Test {
protected:
    // A request as the program writes it, answered by one turn of the manager.
    GerenciadorTefFalso::Pedido Pedir(const std::vector<std::string>& linhas)
    {
        GerenciadorTefFalso::Escrever("C:\\Tef_Dial\\REQ\\IntPos.001", linhas);
        EXPECT_TRUE(gerenciador.Atender());
        EXPECT_FALSE(std::filesystem::exists(CaminhoReal("C:\\Tef_Dial\\REQ\\IntPos.001"))) << "request taken";
        EXPECT_TRUE(std::filesystem::exists(CaminhoReal("C:\\Tef_Dial\\RESP\\IntPos.Sts"))) << "acknowledged";
        GerenciadorTefFalso::Pedido r{GerenciadorTefFalso::Ler("C:\\Tef_Dial\\RESP\\IntPos.001")};
        // Both files go after the answer is read, otherwise a leftover would satisfy the checks of
        // the next exchange. Removing a file that is not there is no error.
        std::filesystem::remove(CaminhoReal("C:\\Tef_Dial\\RESP\\IntPos.Sts"));
        std::filesystem::remove(CaminhoReal("C:\\Tef_Dial\\RESP\\IntPos.001"));
        return r;
    }

    GerenciadorTefDemo gerenciador{"C:\\Tef_Dial"};
};

TEST_F(TefDemo, AprovaOuRecusaOsTrezeCentavos)
{
    EXPECT_FALSE(gerenciador.Atender()) << "nothing waiting";
    struct Caso {
        const char* valor;
        bool aprovada;
    };
    // The refusal looks at the last two digits: 1013 and 13 end in 13 and are refused, while 1300
    // merely contains it and is approved.
    for (const Caso c : {Caso{"2990", true}, Caso{"1013", false}, Caso{"13", false}, Caso{"1300", true}}) {
        SCOPED_TRACE(c.valor);
        const auto r = Pedir({"000-000 = CRT", "001-000 = 7", std::string("003-000 = ") + c.valor, "999-999 = 0"});
        EXPECT_EQ(r.Campo("000-000"), "CRT");
        EXPECT_EQ(r.Campo("001-000"), "7");
        EXPECT_EQ(r.Campo("003-000"), c.valor);
        EXPECT_EQ(r.Campo("009-000"), c.aprovada ? "0" : "FF");
        // Comparing two booleans checks both directions: lines present on approval, and "0" on
        // refusal.
        EXPECT_EQ(r.Campo("028-000") != "0", c.aprovada) << "receipt lines only when approved";
        EXPECT_EQ(!r.Campo("012-000").empty(), c.aprovada);
    }
    // Two approvals never share an NSU.
    const auto a = Pedir({"000-000 = CRT", "001-000 = 8", "003-000 = 500"});
    const auto b = Pedir({"000-000 = CRT", "001-000 = 9", "003-000 = 500"});
    EXPECT_NE(a.Campo("012-000"), b.Campo("012-000"));
    // The other operations are acknowledged only.
    for (const char* op : {"ATV", "CNF", "NCN"}) {
        SCOPED_TRACE(op);
        // Pedir has already checked the acknowledgement, so only the absence of answer lines is
        // left to test.
        EXPECT_TRUE(Pedir({std::string("000-000 = ") + op, "001-000 = 10"}).linhas.empty());
    }
}

} // namespace
