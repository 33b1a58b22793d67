#include "plataforma/dfe/EventosNFe.h"
#include "fakes/AutoridadeFiscalFalsa.h"
#include <gtest/gtest.h>

namespace {

using namespace dfe;

constexpr const char* cChave = "35261212345678000195650010000008151314159269";

TInfEvento Cancelamento(const std::string& just)
{
    TInfEvento e;
    e.chNFe = cChave;
    e.tpEvento = cEventoCancelamento;
    e.dhEvento = EncodeDate(2026, 12, 17) + EncodeTime(10, 0, 0);
    e.nProt = "135260000000042";
    e.xJust = just;
    return e;
}

TEST(EventosNFe, LimitesDosTextosDoLeiaute)
{
    const struct { int tpEvento; size_t tamanho; bool aceito; } casos[] = {
        {cEventoCancelamento, 14, false}, {cEventoCancelamento, 15, true}, {cEventoCancelamento, 255, true},
        {cEventoCancelamento, 256, false}, {cEventoCartaCorrecao, 14, false}, {cEventoCartaCorrecao, 1000, true},
        {cEventoCartaCorrecao, 1001, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.tpEvento) + " " + std::to_string(c.tamanho));
        TInfEvento e = Cancelamento(std::string(c.tamanho, 'A'));
        e.tpEvento = c.tpEvento;
        e.xCorrecao = e.xJust;
        if (c.aceito)
            EXPECT_NO_THROW(Evento_Xml(e, taHomologacao));
        else
            EXPECT_THROW(Evento_Xml(e, taHomologacao), ENFe);
    }
    // Characters, not bytes; blanks at the ends and line breaks do not count as text.
    EXPECT_NO_THROW(Evento_Xml(Cancelamento("ÇÃOÇÃOÇÃOÇÃOÇÃO"), taHomologacao));
    EXPECT_THROW(Evento_Xml(Cancelamento("   ÇÃOÇÃOÇÃOÇÃOÇÃ\r\n"), taHomologacao), ENFe);
    const std::string xml = Evento_Xml(Cancelamento("CLIENTE\r\nDESISTIU DA COMPRA "), taHomologacao);
    EXPECT_EQ(AutoridadeFiscalFalsa::Campo(xml, "xJust"), "CLIENTE  DESISTIU DA COMPRA");
    EXPECT_NE(xml.find("Id=\"ID110111" + std::string(cChave) + "01\""), std::string::npos);
    EXPECT_EQ(AutoridadeFiscalFalsa::Campo(xml, "CNPJ"), "12345678000195");
    // A cancellation needs the authorisation's protocol.
    TInfEvento semProtocolo = Cancelamento("CLIENTE DESISTIU DA COMPRA");
    semProtocolo.nProt.clear();
    EXPECT_THROW(Evento_Xml(semProtocolo, taHomologacao), ENFe);
}

TEST(EventosNFe, FaixaDaInutilizacao)
{
    TInutNFe i;
    i.cUF = 35;
    i.ano = 2026;
    i.CNPJ = "12.345.678/0001-95";
    i.mod = 55;
    i.serie = 1;
    i.nNFIni = 10;
    i.nNFFin = 12;
    i.xJust = "NUMERACAO PULADA PELO SISTEMA";
    const std::string xml = InutNFe_Xml(i);
    EXPECT_NE(xml.find("Id=\"ID35261234567800019555001000000010000000012\""), std::string::npos);
    EXPECT_EQ(AutoridadeFiscalFalsa::Campo(xml, "ano"), "26");
    const struct { int ini, fim, mod; } recusados[] = {{12, 10, 55}, {0, 1, 55}, {1, 1000000000, 55}, {1, 1, 59}};
    for (const auto& r : recusados) {
        TInutNFe j = i;
        j.nNFIni = r.ini;
        j.nNFFin = r.fim;
        j.mod = r.mod;
        EXPECT_THROW(InutNFe_Xml(j), ENFe) << r.ini << "-" << r.fim;
    }
}

} // namespace
