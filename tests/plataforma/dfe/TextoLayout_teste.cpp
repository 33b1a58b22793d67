#include "NotasDeTeste.h"
#include "fakes/AutoridadeFiscalFalsa.h"
#include "fakes/EsquemasNFe.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/dfe/CFe.h"
#include "plataforma/dfe/EventosNFe.h"
#include "plataforma/dfe/NFe.h"
#include "plataforma/dfe/TextoLayout.h"
#include <gtest/gtest.h>

namespace TextoLayout_teste {

using namespace dfe;

// A product name as the Windows code page of the database holds it: every character the layout refuses.
const char* const cDescricao = "CAF\u00C9 \u2013 EXTRA \u2014 \u201CFORTE\u201D \u2018TOP\u2019 \u2026 \u2022 N\u00BA1\u00A0 ";

TEST(DFe_TextoDoLayout, CaracteresForaDoLeiaute)
{
    const struct { const char* de; const char* para; } casos[] = {
        {"CAF\u00C9 \u2013 EXTRA", "CAF\u00C9 - EXTRA"},            // en dash; Latin-1 letters stay
        {"A\u2014B\u2212C\u2011D", "A-B-C-D"},                       // em dash, minus, non-breaking hyphen
        {"\u201CFORTE\u201D \u2018TOP\u2019 \u201Ebaixo\u201A", "\"FORTE\" 'TOP' \"baixo'"},
        {"FIM\u2026", "FIM..."},
        {"\u2022 ITEM \u20AC\u2122\u2020", "ITEM"},                  // bullets and symbols go, and the blanks left
        {"A\u00A0B\u2009C\u202FD", "A B C D"},                        // blanks of any width are one blank
        {"LINHA 1\r\nLINHA\t2", "LINHA 1  LINHA 2"},
        {"A\x01" "B\x7F" "C\u0085D\u00ADE\u200BF\uFEFF", "ABCDEF"},  // controls, soft hyphen, zero widths
        {"\u0160KODA \u017DE\u0152UF \u0178", "SKODA ZEOEUF Y"},     // letters of the code page beyond Latin-1
        {"\xC3(\xE2\x82 OK \xC0\xAF\xED\xA0\x80\xF0\x9F\x98\x80", "( OK"},  // no UTF-8, overlong, surrogate, emoji
        {"  \u00A0 NOME \u2022 ", "NOME"},
        {" \u2022 \u00A0", ""},
        {"PRODUTO 1 & CIA <1> \u00BA\u00AA\u00B0 \u00FF", "PRODUTO 1 & CIA <1> \u00BA\u00AA\u00B0 \u00FF"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.de);
        EXPECT_EQ(DFe_TextoDoLayout(c.de), c.para);
    }
}

// Every road writes through the same writers: a name, an address, an observation and a payment text of the
// layout's refused characters still give a document the schema takes, and the reader gets the folded text.
TEST(DFe_TextoDoLayout, NFCeComOsCaracteresValidaPeloEsquema)
{
    TNFe n = NotaDeTeste_NFCe(2);
    n.det[0].prod.xProd = cDescricao;
    n.det[1].infAdProd = "LOTE \u2116 12 \u2013 VAL. 12/27";
    n.Emit.xFant = "LOJA \u201CBOA\u201D";
    n.Emit.enderEmit.xCpl = "\u2022";  // nothing left: the optional field goes out
    n.infAdic.infCpl = "TROCA EM 7 DIAS\u2026\r\nOBRIGADO";
    NFe_GerarChave(n);
    const std::string xml = NFe_GerarXml(n);
    EXPECT_NE(xml.find("<xProd>CAF\u00C9 - EXTRA - \"FORTE\" 'TOP' ...  N\u00BA1</xProd>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<infAdProd>LOTE  12 - VAL. 12/27</infAdProd>"), std::string::npos);
    EXPECT_NE(xml.find("<infCpl>TROCA EM 7 DIAS...  OBRIGADO</infCpl>"), std::string::npos);
    EXPECT_EQ(xml.find("<xCpl>"), std::string::npos);
    const TAssinador assinador(CertificadoDeTeste().Bytes(), cSenhaDeTeste);
    const std::string assinado = assinador.Assinar(xml);
    EXPECT_EQ(EsquemaNFe_Validar(PastaDeTeste(), "nfe_v4.00.xsd", assinado), "");
    EXPECT_EQ(NFe_LerXml(assinado).Emit.xFant, "LOJA \"BOA\"");
}

TEST(DFe_TextoDoLayout, EventosECFe)
{
    TInfEvento cce;
    cce.chNFe = "35261212345678000195650010000008151314159269";
    cce.tpEvento = cEventoCartaCorrecao;
    cce.dhEvento = EncodeDate(2026, 12, 17) + EncodeTime(10, 0, 0);
    cce.xCorrecao = "DESCRI\u00C7\u00C3O DO ITEM 1: CAF\u00C9 \u2013 EXTRA \u201CFORTE\u201D\u2026";
    const std::string carta = Evento_Xml(cce, taHomologacao);
    EXPECT_EQ(AutoridadeFiscalFalsa::Campo(carta, "xCorrecao"),
              "DESCRI\u00C7\u00C3O DO ITEM 1: CAF\u00C9 - EXTRA \"FORTE\"...");
    TInfEvento canc = cce;
    canc.tpEvento = cEventoCancelamento;
    canc.nProt = "135260000000042";
    // Measured after the fold: fourteen characters and a bullet are still too short.
    canc.xJust = "CLIENTE DESIST\u2022";
    EXPECT_THROW(Evento_Xml(canc, taHomologacao), ENFe);
    canc.xJust = "CLIENTE \u2013 DESISTIU\u2026";
    EXPECT_EQ(AutoridadeFiscalFalsa::Campo(Evento_Xml(canc, taHomologacao), "xJust"), "CLIENTE - DESISTIU...");

    TCFe c;
    c.versaoDadosEnt = 0.08;
    c.ide.CNPJ = "00000000000000";
    c.ide.signAC = "abc+/=";
    c.ide.numeroCaixa = 1;
    c.Emit.CNPJ = "11111111111111";
    c.Emit.IE = "111111111111";
    TCFeDet d;
    d.nItem = 1;
    d.prod.cProd = "1";
    d.prod.xProd = cDescricao;
    d.prod.NCM = "19059090";
    d.prod.CFOP = "5405";
    d.prod.uCom = "UN";
    d.prod.qCom = 1;
    d.prod.vUnCom = Currency::Ler("9,90");
    d.imposto.ICMS_CST = "00";
    c.Det.push_back(d);
    c.Pagto.MP.push_back({mpDinheiro, Currency::Ler("9,90"), ""});
    const std::string cfe = CFe_GerarXml(c, true);
    EXPECT_NE(cfe.find("<xProd>CAF\u00C9 - EXTRA - \"FORTE\" 'TOP' ...  N\u00BA1</xProd>"), std::string::npos) << cfe;
    EXPECT_NE(cfe.find("<signAC>abc+/=</signAC>"), std::string::npos);
}

} // namespace TextoLayout_teste
