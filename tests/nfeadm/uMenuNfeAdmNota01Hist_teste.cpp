/*
 * Checks the rules behind the nota dialog: when it may open, which justification, voiding and
 * transport data it accepts, and what it hands to the manifest. Most tests loop over a table in
 * which a null or empty refusal means accepted, with SCOPED_TRACE naming the failing row. The
 * checkers return an optional refusal holding a text and the field to focus, and some also
 * normalise their argument in place, so both effects are compared. Two fixtures add data: an
 * in-memory list for removing voided numbers, and the test database for looking up drivers.
 */
#include "nfeadm/uMenuNfeAdmNota01Hist.h"
#include "core/bibliotecaDBMemoria.h"
#include "nfeadm/bibliotecaACBrMDFe.h"
#include "plataforma/dados/memoria.h"
#include "shell/MestreDeTeste.h"
#include "shell/uDMMaster.h"
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace uMenuNfeAdmNota01Hist_teste {

using namespace nfeadm;
using Lista = std::vector<std::string>;

TEST(Nota01Hist_Regras, AberturaPeloTipoEPelaNota)
{
    // The two types are opposites: the correction letter needs both order and number, with blanks
    // counting as empty, while voiding needs both empty and refuses when either one is filled.
    const struct {
        TNota01_Tipo tipo;
        const char *pedido, *numero, *recusa;
    } casos[] = {
        {ntCartaCorrecao, "0000000123", "000815", ""},
        {ntCartaCorrecao, "0000000123", "  ", cMsgCartaSemNota},
        {ntCartaCorrecao, " ", "000815", cMsgCartaSemNota},
        {ntInutilizarNumero, "", "", ""},
        {ntInutilizarNumero, "", "000815", cMsgInutilizarComNota},
        {ntInutilizarNumero, "0000000123", "", cMsgInutilizarComNota},
        // The manifest screens open it without a document.
        {ntMDFe_DadosTransp, "", "", ""},
        {ntMDFe_Cancelar, "", "", ""},
    };
    for (const auto& c : casos) {
        // The leading std::to_string makes the whole chain a std::string; the tipo and two char
        // pointers could not be joined with + by themselves.
        SCOPED_TRACE(std::to_string(c.tipo) + c.pedido + "|" + c.numero);
        EXPECT_EQ(Nota01Hist_AberturaRecusa(c.tipo, c.pedido, c.numero), c.recusa);
    }
}

TEST(Nota01Hist_Regras, JustificativaDeQuinzeCaracteresSemOsBrancosDasPontas)
{
    // The limit is applied after trimming: the second text has 18 characters as typed but 14 once
    // trimmed, so it is refused. The last one has 14 characters in 21 UTF-8 bytes, so a check that
    // counted bytes would wrongly accept it.
    const struct {
        const char* texto;
        const char* recusa;  // null: accepted
        const char* fica;    // what the memo keeps
    } casos[] = {
        {"   ", cMsgJustificativaVazia, ""},
        {"  12345678901234  ", cMsgJustificativaCurta, "12345678901234"},
        {"  123456789012345  ", nullptr, "123456789012345"},
        // An accented letter is one character, not two bytes.
        {"AÇÃO ÇÃO ÇÃO ÇÃ", nullptr, "AÇÃO ÇÃO ÇÃO ÇÃ"},
        {"AÇÃO ÇÃO ÇÃO Ç", cMsgJustificativaCurta, "AÇÃO ÇÃO ÇÃO Ç"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // The check trims the string it is given, so it works on a copy. The trimmed text is
        // expected back even when the justification is refused.
        std::string t = c.texto;
        const auto r = Nota01Hist_JustificativaConferir(t);
        EXPECT_EQ(t, c.fica);
        if (!c.recusa) {
            EXPECT_FALSE(r.has_value());
            continue;
        }
        // ASSERT rather than EXPECT, because the next lines dereference the optional and must not
        // run when it is empty.
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->Texto, c.recusa);
        EXPECT_EQ(r->Foco, TNota01HistFoco::Justificativa);
    }
}

TEST(Nota01Hist_Regras, MemoEmMaiusculasSemBrancoRepetido)
{
    // Both double blanks shrink to one. The single blank at the end stays, since a filter that
    // sees one key at a time cannot know that no more text follows.
    std::u16string digitado = u"ação  @ x  ";
    std::u16string memo;
    // Each key is judged against the last character kept, or 0 while the memo is empty. A result
    // of 0 drops the key: after "AÇÃO " a second blank gives 0 and the memo does not grow.
    for (char16_t c : digitado)
        if (Char k = Nota01Hist_TeclaJustificativa(c, memo.empty() ? 0 : memo.back()))
            memo += k;
    EXPECT_EQ(memo, u"AÇÃO @ X ");
}

TEST(Nota01Hist_Regras, InutilizacaoConferidaNaOrdem)
{
    // The order is model, series, justification. The first row also has an empty justification but
    // reports the model, and its series stays "1" because the check stops before padding. In the
    // third row the series is already "001" when the justification is refused. Padding only
    // lengthens, so "1234" keeps its four digits.
    const struct {
        const char* caso;
        bool nfe, nfce;
        const char *serie, *justificativa;
        const char* recusa;  // null: accepted
        TNota01HistFoco foco;
        const char* serieFica;
    } casos[] = {
        {"sem modelo", false, false, "1", "", cMsgModeloVazio, TNota01HistFoco::Nenhum, "1"},
        {"sem série", true, false, " ", "NOTA NAO ENVIADA PARA SEFAZ", cMsgSerieVazia, TNota01HistFoco::Serie, " "},
        {"série em três dígitos antes da justificativa", true, false, "1", "CURTA", cMsgJustificativaCurta,
         TNota01HistFoco::Justificativa, "001"},
        {"aceita", true, false, "12", " NOTA NAO ENVIADA PARA SEFAZ ", nullptr, TNota01HistFoco::Nenhum, "012"},
        {"série longa fica inteira", false, true, "1234", "NOTA NAO ENVIADA PARA SEFAZ", nullptr,
         TNota01HistFoco::Nenhum, "1234"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TNota01HistInutilizacao i;
        i.NFe = c.nfe;
        i.NFCe = c.nfce;
        i.Serie = c.serie;
        i.Justificativa = c.justificativa;
        const auto r = Nota01Hist_InutilizacaoConferir(i);
        EXPECT_EQ(i.Serie, c.serieFica);
        if (!c.recusa) {
            EXPECT_FALSE(r.has_value());
            // The accepted rows share this text; the one typed with blanks at both ends must come
            // back trimmed.
            EXPECT_EQ(i.Justificativa, "NOTA NAO ENVIADA PARA SEFAZ");
            continue;
        }
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->Texto, c.recusa);
        EXPECT_EQ(r->Foco, c.foco);
    }
    TNota01HistInutilizacao i;
    i.NFe = true;
    i.Data = EncodeDate(2026, 12, 30);
    // Joining both results lets one comparison cover them: model 55 for the NF-e and the
    // four-digit year taken from Data.
    EXPECT_EQ(Nota01Hist_Modelo(i) + "|" + Nota01Hist_Ano(i), "55|2026");
    i.NFe = false;
    i.NFCe = true;
    EXPECT_EQ(Nota01Hist_Modelo(i), "65");
    // Empty text reads as 0 instead of failing, and both outer blanks and leading zeros are
    // ignored.
    EXPECT_EQ(Nota01Hist_Numero(""), 0);
    EXPECT_EQ(Nota01Hist_Numero(" 000815 "), 815);
}

// The administration screen's list as the voiding sees it.
class ListaDaTela : public testing::Test {
protected:
    void SetUp() override
    {
        // The number is a text field, which is why "000012" and "12" can be different values in
        // the rows below.
        t.CriarComCampos({{"Pedido", ftString, 10}, {"Numero", ftString, 9}, {"Modelo", ftString, 2},
                          {"lkSerie", ftString, 10}});
        core::Vt_Abrir(t, true);
        for (const char* l : {"P1|000010|55|001", "P2|000011|55|001", "P3|000011|65|001", "P4|000012|55|002",
                              "P5|000013|55|001", "P6|12|55|001"}) {
            const std::string s = l;
            std::vector<std::string> v;
            // Splits at each bar. At the last field b becomes s.size(), so a moves past the end
            // and the loop stops: in "P6|12|55|001" b takes 2, 5, 8 and 12, then a is 13 against a
            // size of 12.
            for (size_t a = 0, b; a <= s.size(); a = b + 1) {
                b = s.find('|', a);
                if (b == std::string::npos)
                    b = s.size();
                v.push_back(s.substr(a, b - a));
            }
            t.Append();
            t.FieldByName("Pedido").AsString(v[0]);
            t.FieldByName("Numero").AsString(v[1]);
            t.FieldByName("Modelo").AsString(v[2]);
            t.FieldByName("lkSerie").AsString(v[3]);
            t.Post();
        }
    }
    // Walks the whole list and leaves the cursor at its end, so a caller that needs a current row
    // has to locate it afterwards.
    Lista Pedidos()
    {
        Lista r;
        for (t.First(); !t.Eof(); t.Next())
            r.push_back(t.FieldByName("Pedido").AsString());
        return r;
    }
    TVirtualTable t;
};

TEST_F(ListaDaTela, InutilizadosSaemPelaFaixaModeloESerie)
{
    // Final below the initial: nothing.
    EXPECT_EQ(Nota01Hist_InutilizadosRemover(t, 13, 10, "55", "001"), 0);
    EXPECT_EQ(Pedidos().size(), 6u);
    // 10 to 12 of NF-e series 001: not the NFC-e, not series 002, not an unpadded number.
    EXPECT_EQ(Nota01Hist_InutilizadosRemover(t, 10, 12, "55", "001"), 2);
    // P1 and P2 went. P3 carries the same number as P2 but model 65, P4 is of series 002, P5 lies
    // above the range and P6 is unpadded.
    EXPECT_EQ(Pedidos(), (Lista{"P3", "P4", "P5", "P6"}));
    // Both ends of the range are included, so equal ends remove exactly that number.
    EXPECT_EQ(Nota01Hist_InutilizadosRemover(t, 13, 13, "55", "001"), 1);
    EXPECT_EQ(Pedidos(), (Lista{"P3", "P4", "P6"}));
}

TEST(Nota01Hist_Regras, DadosDoTransporteConferidosNaOrdem)
{
    // A complete, acceptable transport. Each row below changes a copy of it, so a refusal can only
    // come from that row's change.
    TNota01HistTransporte base;
    base.Placa = "ABC 1D23";
    base.Renavam = "12345678901";
    base.Motorista = "0007";
    base.MotoristaCpf = "123.456.789-09";
    base.PercursoId = "2";
    using F = TNota01HistFoco;
    // The empty plate row also clears the driver, which proves that the plate is checked first. A
    // renavam of 11 digits passes and one of 12 is refused, with the focus on the plate field. The
    // CPF may be missing, but a CNPJ in its place is refused.
    const struct {
        const char* caso;
        std::function<void(TNota01HistTransporte&)> ajuste;
        const char* recusa;
        F foco;
    } casos[] = {
        {"completo", [](TNota01HistTransporte&) {}, nullptr, F::Nenhum},
        {"sem CPF passa", [](TNota01HistTransporte& t) { t.MotoristaCpf = ""; }, nullptr, F::Nenhum},
        {"placa vazia", [](TNota01HistTransporte& t) { t.Placa = " "; t.Motorista = ""; }, cMsgPlacaVazia, F::Placa},
        {"renavam de 12", [](TNota01HistTransporte& t) { t.Renavam = "123456789012"; }, cMsgRenavamGrande, F::Placa},
        {"sem motorista", [](TNota01HistTransporte& t) { t.Motorista = ""; }, cMsgMotoristaVazio, F::Motorista},
        {"CNPJ no CPF", [](TNota01HistTransporte& t) { t.MotoristaCpf = "12.345.678/0001-95"; }, cMsgMotoristaCpf,
         F::Motorista},
        {"sem rota", [](TNota01HistTransporte& t) { t.PercursoId = ""; }, cMsgRotaVazia, F::Rota},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TNota01HistTransporte t = base;
        c.ajuste(t);
        const auto r = Nota01Hist_TransporteConferir(t);
        if (!c.recusa) {
            EXPECT_FALSE(r.has_value());
            continue;
        }
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->Texto, c.recusa);
        EXPECT_EQ(r->Foco, c.foco);
    }
}

TEST(Nota01Hist_Regras, EstadoDoManifestoPreenchido)
{
    // These are globals, so the test sets their starting state itself. "SP" is put in beforehand
    // to show that the route's states are appended to the list and do not replace it.
    vMDFe_Rodo = {};
    vMDFe_Percurso = {"SP"};
    TNota01HistTransporte t;
    t.Placa = "ABC 1D23";
    t.PlacaUF = "SP";
    t.Renavam = "12345678901";
    t.Tara = 3499.5;
    t.TpRod = 3;
    t.TpCar = 2;
    t.Motorista = "0007";
    t.MotoristaNome = "JOSÉ DA SILVA";
    t.MotoristaCpf = "123.456.789-09";
    t.PercursoUF = {"MG", "RJ"};
    Nota01Hist_TransportePreencher(t);
    const auto& v = vMDFe_Rodo.veicTracao;
    // The plate loses its inner blank on the way to the manifest.
    EXPECT_EQ(v.placa + "|" + v.UF + "|" + v.RENAVAM, "ABC1D23|SP|12345678901");
    // The tare is rounded to a whole number, not cut: 3499.5 gives 3500, where truncation would
    // give 3499.
    EXPECT_EQ(v.tara, 3500);
    // Packs both codes into one number, 3 * 10 + 2 = 32, so swapped fields would show up as 23.
    EXPECT_EQ(v.tpRod * 10 + v.tpCar, 32);
    EXPECT_EQ(vMDFe_Motorista, "0007");
    ASSERT_EQ(v.condutor.size(), 1u);
    EXPECT_EQ(v.condutor[0].xNome + "|" + v.condutor[0].CPF, "JOSÉ DA SILVA|12345678909");
    EXPECT_EQ(vMDFe_Percurso, (Lista{"SP", "MG", "RJ"}));
    // Emptied again so that tests running later in the same process do not inherit this manifest.
    vMDFe_Rodo = {};
    vMDFe_Percurso.clear();
    vMDFe_Motorista.clear();

    TStrings linhas;
    linhas.Text("CANCELADO PELO EMITENTE\r\nCARGA DESISTIDA");
    Nota01Hist_CancelamentoPreencher(linhas);
    // The text went in without a final line break and comes out with one, because TStrings ends
    // each line with a break when it joins them.
    EXPECT_EQ(vMDFe_Justificativa, "CANCELADO PELO EMITENTE\r\nCARGA DESISTIDA\r\n");
    vMDFe_Justificativa.clear();
    // An unknown code, here 7, describes itself as empty text, which is why the expected string
    // ends in a bar.
    EXPECT_EQ(Nota01Hist_TpRodDescricao(3) + "|" + Nota01Hist_TpCarDescricao(5) + "|" + Nota01Hist_TpRodDescricao(7),
              "Cavalo mecanico|Sider|");
}

class MotoristaNoBanco : public ComOsMestres {};

TEST_F(MotoristaNoBanco, CodigoComZerosSoVendedorAtivoSemTipo)
{
    // TIPOVEND is left out and stays null, which is what makes this seller eligible; the next row
    // fails by its type and the one after by its situation.
    mestre->Escrever("insert into VEND01 (VENDEDOR, NOMEVEND, CPFVEND, SITUACAO) "
                     "values ('0007', 'JOSÉ DA SILVA', '12345678909', 'A')");
    mestre->Escrever("insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO, TIPOVEND) values ('0008', 'INSTRUTOR', 'A', 'I')");
    mestre->Escrever("insert into VEND01 (VENDEDOR, NOMEVEND, SITUACAO) values ('0009', 'INATIVO', 'I')");
    // The code is trimmed and padded to four digits before the lookup, so "7" finds '0007'. The
    // last text is compared as a plain value and matches no seller.
    const struct {
        const char* codigo;
        const char* achado;  // "" none
    } casos[] = {{"7", "0007|JOSÉ DA SILVA|12345678909"}, {" 0007 ", "0007|JOSÉ DA SILVA|12345678909"},
                 {"8", ""}, {"9", ""}, {"", ""}, {"' or 1=1 --", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        TNota01HistMotorista m;
        const bool achou = Nota01Hist_MotoristaLer(shell::DMMaster->IBServer, c.codigo, m);
        EXPECT_EQ(achou, *c.achado != 0);
        EXPECT_EQ(achou ? m.Vendedor + "|" + m.NomeVend + "|" + m.CpfVend : "", c.achado);
    }
}

} // namespace uMenuNfeAdmNota01Hist_teste
