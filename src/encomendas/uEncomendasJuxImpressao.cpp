// uEncomendasJuxImpressao.cpp
#include "encomendas/uEncomendasJuxImpressao.h"
#include "cadastros/Biblioteca.Classes.Clie01.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaPlovantic.h"
#include "core/bibliotecaRelatorios.h"
#include "core/bibliotecaTexto.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <cstdio>
#include <map>

namespace encomendas {

namespace {

// Builds the printed budget ticket of an order and the kitchen slips, and hands both to the
// printing routines. The header and item datasets are filled either from the screen
// (ImpressaoCds_Preencher) or from the database (ImpressaoCds_Abrir), and Cupom_Linhas then turns
// them into text entries whose columns follow the widths chosen by Cupom_Layout. Cupom_Imprimir
// sends those entries to the receipt printer routine or as raw text. Kitchen slips take a separate
// path: Comanda_Trabalhos makes one job per article straight from the ticket lines, without the
// datasets, and Comanda_Enviar sends them. Store and station settings in the shell namespace steer
// widths, sections and printer choice throughout.
const std::string kCrLf = "\r\n";
const char* const kAvisoFiscal = "NAO E VALIDO COMO DOCUMENTO FISCAL";

// A negative width counts as 0. Callers pass differences such as m_l.W - 15 or a description width
// left over from the other columns, which can drop below zero on a narrow printer.
std::string Esquerda(const std::string& s, int w) { return core::CompletaEspacosDireita(s, std::max(w, 0)); }
std::string Direita(const std::string& s, int w) { return core::CompletaEspacosEsquerda(s, w); }
std::string Valor2(Currency v) { return core::FormataCurrCasas(2, v); }
std::string Qt(double q) { return core::FormataFloatCasas(0, q); }

// Pads to at least two digits, so 5 gives "05". Longer numbers are not cut to two, which is why
// DataTexto takes the year modulo 100 itself.
std::string Dois(int n)
{
    char b[8];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

std::string HoraMinuto(TDateTime t)
{
    const THoraPartes h = DecodeTime(t);
    return Dois(h.hora) + ":" + Dois(h.minuto);
}

// Day, month, year: 5 March 2024 gives "05/03/24" with pAnoCurto and "05/03/2024" without it.
std::string DataTexto(TDateTime d, bool pAnoCurto)
{
    const TDataPartes p = DecodeDate(d);
    return Dois(p.dia) + "/" + Dois(p.mes) + "/" + (pAnoCurto ? Dois(p.ano % 100) : std::to_string(p.ano));
}

// A prefix test: rfind starting at position 0 can match only at the very start of the name, and
// upper and lower case differ. The answer drives three things in the ticket: the column layout,
// the customer's address in the contact lines and the spreading of the header discount over the
// items.
bool YavrinEmpresa() { return shell::vEmpresa.rfind("YAVRIN", 0) == 0; }

// Opens only a closed dataset and leaves the rows of an open one alone, so callers empty the
// datasets first.
void Abrir(TMemDataSet& ds)
{
    if (!ds.Active())
        ds.Open();
}

std::string S(TDataSet& ds, const char* campo) { return ds.FieldByName(campo).AsString(); }
Currency C(TDataSet& ds, const char* campo) { return ds.FieldByName(campo).AsCurrency(); }

// Quantity x price with the store's two-decimal rule.
Currency Multiplica2(double q, Currency v)
{
    return Currency::DeDouble(core::MultiplicaArredondando(2, q, v.ToDouble()));
}

} // namespace

// ---------------------------------------------------------------- print data

void ImpressaoCds_Esvaziar(TDataSet& pCdsPedi01, TDataSet& pCdsMovi01)
{
    // The pointer cast gives null for a dataset that is not held in memory, and such a dataset is
    // skipped, as is a closed one. The fill routines cast to a reference instead, which throws
    // std::bad_cast for the wrong kind.
    for (TDataSet* ds : {&pCdsPedi01, &pCdsMovi01})
        if (auto* m = dynamic_cast<TMemDataSet*>(ds); m && m->Active())
            m->EmptyDataSet();
}

void ImpressaoCds_Preencher(const TImpressaoTela& t, const std::vector<vendas::TCupomLinha>& pItens,
                            TDataSet& pCdsPedi01, TDataSet& pCdsMovi01)
{
    // Emptying comes before opening, because Abrir keeps the rows of a dataset that is already
    // open and the previous order would stay in front of this one.
    ImpressaoCds_Esvaziar(pCdsPedi01, pCdsMovi01);
    auto& pedi = dynamic_cast<TMemDataSet&>(pCdsPedi01);
    auto& movi = dynamic_cast<TMemDataSet&>(pCdsMovi01);
    Abrir(pedi);
    Abrir(movi);
    pedi.Append();
    pedi.FieldByName("Pedido").AsString(t.Pedido);
    pedi.FieldByName("Data").AsDateTime(t.Data);
    // The header's Cpf field carries the time of the order here. The customer's own CPF goes to
    // lkPart_CPF, so the two must not be swapped.
    pedi.FieldByName("Cpf").AsString(t.Hora);
    pedi.FieldByName("Tipo").AsString("B");
    pedi.FieldByName("CodForn").AsString(t.CodForn);
    pedi.FieldByName("lkPart_Nome").AsString(t.Nome);
    pedi.FieldByName("lkPart_CPF").AsString(t.Cpf);
    pedi.FieldByName("lkPart_Cgc").AsString("");
    pedi.FieldByName("lkPart_Ende").AsString(t.Ende);
    pedi.FieldByName("lkPart_Bairro").AsString(t.Bairro);
    pedi.FieldByName("lkPart_Cep").AsString(t.Cep);
    pedi.FieldByName("lkPart_Cidade").AsString(t.Cidade);
    pedi.FieldByName("lkPart_UF").AsString(t.Uf);
    pedi.FieldByName("lkPart_Tele").AsString(t.Tele);
    pedi.FieldByName("lkPart_Tele2").AsString(t.Tele2);
    pedi.FieldByName("lkPart_Tele3").AsString(t.Tele3);
    pedi.FieldByName("Vendedor").AsString(t.Vendedor);
    pedi.FieldByName("lkVend01_NomeVend").AsString(t.NomeVend);
    pedi.FieldByName("Transp").AsString(t.Transp);
    pedi.FieldByName("lkRespTecnico_Nome").AsString(t.NomeRespTecnico);
    pedi.FieldByName("Condicao").AsString(t.Condicao);
    pedi.FieldByName("lkCond01_Descr").AsString(t.CondDescr);
    // With the percentage at 0, Totais never words a surcharge as a service charge for data coming
    // from the screen; it prints the plain header surcharge line instead.
    pedi.FieldByName("lkCond01_Percentual").AsFloat(0);
    pedi.FieldByName("Tpg").AsString(t.Tpg);
    pedi.FieldByName("lkTipoDoc_Descricao").AsString(t.TipoDocDescr);
    pedi.FieldByName("Obsp1").AsString(t.Obsp1);
    pedi.FieldByName("Bruto").AsCurrency(t.Bruto);
    // Stored as the screen gives it, with no freight added. ImpressaoCds_Abrir has to add the
    // freight back so that both sources mean the same by Desconto.
    pedi.FieldByName("Desconto").AsCurrency(t.Desconto);
    pedi.FieldByName("Frete").AsCurrency(t.Frete);
    pedi.Post();
    for (const vendas::TCupomLinha& l : pItens) {
        movi.Append();
        movi.FieldByName("Pedido").AsString(t.Pedido);
        movi.FieldByName("Tipo").AsString("B");
        movi.FieldByName("Ambiente").AsString(l.Ambiente);
        // The key is five characters of product code followed by three of grade: "00012001" splits
        // into "00012" and "001". Itens joins the two again for the code column.
        movi.FieldByName("CodProd").AsString(core::TextoCopia(l.Codigo, 1, 5));
        movi.FieldByName("Numero").AsString(core::TextoCopia(l.Codigo, 6, 3));
        movi.FieldByName("lkProd01_Descr").AsString(l.Descricao);
        movi.FieldByName("lkProd01_Refe").AsString(l.Refe);
        movi.FieldByName("lkProd01_Un").AsString("");
        movi.FieldByName("Qtdade").AsFloat(l.Qtdade.ToDouble());
        movi.FieldByName("QtdadeSol").AsFloat(0);
        movi.FieldByName("Preco").AsCurrency(l.Preco);
        movi.FieldByName("Preco_Bruto").AsCurrency(l.Venda);
        movi.Post();
    }
}

bool ImpressaoCds_Abrir(TIBCQuery& q, const std::string& pPedido, TDataSet& pCdsPedi01, TDataSet& pCdsMovi01)
{
    ImpressaoCds_Esvaziar(pCdsPedi01, pCdsMovi01);
    auto& pedi = dynamic_cast<TMemDataSet&>(pCdsPedi01);
    auto& movi = dynamic_cast<TMemDataSet&>(pCdsMovi01);
    Abrir(pedi);
    Abrir(movi);
    // Closes the query on every way out of the function, including the early returns and an
    // exception. The explicit Close calls further down only free it earlier, for the next
    // statement.
    struct TFechar {
        TIBCQuery& q;
        ~TFechar() { q.Close(); }
    } fechar{q};
    // The left joins keep the order when its customer, city, seller or document type has no row;
    // those fields then come out empty. A failed statement and an unknown order number end alike:
    // empty datasets and false.
    if (!core::Sql_Abrir(q,
                         "select p.PEDIDO, p.DATA, p.CPF, p.TIPO, p.CODFORN, p.CODAREA, c.NOME, c.CPF as CLIE_CPF, "
                         "c.CGC, c.ENDE, c.BAIRRO, c.CEP, ci.NOME_MUNICIPIO, uf.UF, c.TELE, c.TELE2, c.TELE3, "
                         "p.VENDEDOR, v.NOMEVEND, p.TRANSP, r.NOMEVEND as RESP_NOMEVEND, p.CONDICAO, p.TPG, "
                         "t.DESCRICAO as TIPODOC_DESCRICAO, p.OBSP1, p.BRUTO, p.DESCONTO, p.FRETE "
                         "from PEDI01 p "
                         "left join CLIE01 c on c.CODCLIE = p.CODFORN "
                         "left join CAD_CIDADE ci on ci.MUNICIPIO_COD_IBGE = c.COD_CIDA "
                         "left join CAD_UF uf on uf.UF_COD_IBGE = c.COD_UF "
                         "left join VEND01 v on v.VENDEDOR = p.VENDEDOR "
                         "left join VEND01 r on r.VENDEDOR = p.TRANSP "
                         "left join TIPO_DOC t on t.CODIGO = p.TPG "
                         "where p.PEDIDO = :PEDIDO",
                         {{"PEDIDO", pPedido}}, true) ||
        q.Eof()) {
        ImpressaoCds_Esvaziar(pCdsPedi01, pCdsMovi01);
        return false;
    }
    // Copied out now because the same query object is reused for the condition lookup, after which
    // the order's columns are gone.
    const std::string condicao = S(q, "CONDICAO"), area = S(q, "CODAREA");
    pedi.Append();
    pedi.FieldByName("Pedido").AsString(S(q, "PEDIDO"));
    pedi.FieldByName("Data").AsDateTime(q.FieldByName("DATA").AsDateTime());
    pedi.FieldByName("Cpf").AsString(S(q, "CPF"));
    pedi.FieldByName("Tipo").AsString(S(q, "TIPO"));
    pedi.FieldByName("CodForn").AsString(S(q, "CODFORN"));
    pedi.FieldByName("lkPart_Nome").AsString(S(q, "NOME"));
    pedi.FieldByName("lkPart_CPF").AsString(S(q, "CLIE_CPF"));
    pedi.FieldByName("lkPart_Cgc").AsString(S(q, "CGC"));
    pedi.FieldByName("lkPart_Ende").AsString(S(q, "ENDE"));
    pedi.FieldByName("lkPart_Bairro").AsString(S(q, "BAIRRO"));
    pedi.FieldByName("lkPart_Cep").AsString(S(q, "CEP"));
    pedi.FieldByName("lkPart_Cidade").AsString(S(q, "NOME_MUNICIPIO"));
    pedi.FieldByName("lkPart_UF").AsString(S(q, "UF"));
    pedi.FieldByName("lkPart_Tele").AsString(S(q, "TELE"));
    pedi.FieldByName("lkPart_Tele2").AsString(S(q, "TELE2"));
    pedi.FieldByName("lkPart_Tele3").AsString(S(q, "TELE3"));
    pedi.FieldByName("Vendedor").AsString(S(q, "VENDEDOR"));
    pedi.FieldByName("lkVend01_NomeVend").AsString(S(q, "NOMEVEND"));
    pedi.FieldByName("Transp").AsString(S(q, "TRANSP"));
    pedi.FieldByName("lkRespTecnico_Nome").AsString(S(q, "RESP_NOMEVEND"));
    pedi.FieldByName("Condicao").AsString(condicao);
    pedi.FieldByName("Tpg").AsString(S(q, "TPG"));
    pedi.FieldByName("lkTipoDoc_Descricao").AsString(S(q, "TIPODOC_DESCRICAO"));
    pedi.FieldByName("Obsp1").AsString(S(q, "OBSP1"));
    pedi.FieldByName("Bruto").AsCurrency(C(q, "BRUTO"));
    // The save keeps the freight inside the stored discount (discount - freight).
    pedi.FieldByName("Desconto").AsCurrency(C(q, "DESCONTO") + C(q, "FRETE"));
    pedi.FieldByName("Frete").AsCurrency(C(q, "FRETE"));
    q.Close();

    // A condition code may exist in several areas: the order's own area first.
    if (!core::Sql_Abrir(q,
                         "select first 1 DESCR, PERCENTUAL from COND01 where CONDICAO = :CONDICAO "
                         "order by case when CODAREA = :CODAREA then 0 else 1 end, CODAREA",
                         {{"CONDICAO", condicao}, {"CODAREA", area}}, true)) {
        // The header row is still being appended at this point, so the pending record is cancelled
        // before the datasets are emptied. The failure path of the items query needs no Cancel, as
        // the header has been posted by then.
        pedi.Cancel();
        ImpressaoCds_Esvaziar(pCdsPedi01, pCdsMovi01);
        return false;
    }
    // A condition code without a row is no failure: the description stays empty and the percentage
    // is 0.
    pedi.FieldByName("lkCond01_Descr").AsString(q.Eof() ? std::string() : S(q, "DESCR"));
    pedi.FieldByName("lkCond01_Percentual").AsFloat(q.Eof() ? 0.0 : q.FieldByName("PERCENTUAL").AsFloat());
    pedi.Post();
    q.Close();

    // Only movements of type 'B' are read, in item number order. That order decides how Itens
    // groups ambientes, and which item comes last and takes the remainder of a spread discount.
    if (!core::Sql_Abrir(q,
                         "select m.PEDIDO, m.TIPO, m.AMBIENTE, m.CODPROD, m.NUMERO, p.DESCR, p.REFE, p.UN, "
                         "m.QTDADE, m.QTDADESOL, m.PRECO, m.PRECO_BRUTO "
                         "from MOVI01 m left join PROD01 p on p.CODPROD = m.CODPROD "
                         "where m.PEDIDO = :PEDIDO and m.TIPO = 'B' order by m.NROITEM",
                         {{"PEDIDO", pPedido}}, true)) {
        ImpressaoCds_Esvaziar(pCdsPedi01, pCdsMovi01);
        return false;
    }
    for (; !q.Eof(); q.Next()) {
        movi.Append();
        movi.FieldByName("Pedido").AsString(S(q, "PEDIDO"));
        movi.FieldByName("Tipo").AsString(S(q, "TIPO"));
        movi.FieldByName("Ambiente").AsString(S(q, "AMBIENTE"));
        movi.FieldByName("CodProd").AsString(S(q, "CODPROD"));
        movi.FieldByName("Numero").AsString(S(q, "NUMERO"));
        movi.FieldByName("lkProd01_Descr").AsString(S(q, "DESCR"));
        movi.FieldByName("lkProd01_Refe").AsString(S(q, "REFE"));
        movi.FieldByName("lkProd01_Un").AsString(S(q, "UN"));
        movi.FieldByName("Qtdade").AsFloat(q.FieldByName("QTDADE").AsFloat());
        movi.FieldByName("QtdadeSol").AsFloat(q.FieldByName("QTDADESOL").AsFloat());
        movi.FieldByName("Preco").AsCurrency(C(q, "PRECO"));
        movi.FieldByName("Preco_Bruto").AsCurrency(C(q, "PRECO_BRUTO"));
        movi.Post();
    }
    // An order without items also ends here with true; the ticket then has its headings and totals
    // but no item lines.
    return true;
}

// ---------------------------------------------------------------- the ticket

bool Cupom_TemImpressoraRecibo()
{
    // Either setting is enough. Descricao uses the answer to cut long descriptions to one line,
    // and Cupom_Imprimir uses it to choose the printing route.
    return shell::vCfg_NFePrint_Drive != 0 || !shell::vCfg_NFCePrint_Windows.empty();
}

bool Cupom_PerguntaImprimir() { return shell::Empresa_PerfilEntre({"QOX", "QJG", "WXQ"}); }

TCupomLayout Cupom_Layout(TForm* pForm, bool pFlag)
{
    // The description gets whatever the other columns leave; the 2 stands for the blank after the
    // code and the blank before the total. For 80 columns that is 80 - (8 + 2 + 15 + 5 + 0 + 0 + 8
    // + 9) = 33. A width of 0 drops the reference, gross or discount column from the line.
    auto l = [](int w, int cod, int refe, int qt, int bruto, int desc, int unit, int total) {
        TCupomLayout r{w, cod, refe, qt, bruto, desc, unit, total, 0};
        r.Descricao = w - (cod + 2 + refe + qt + bruto + desc + unit + total);
        return r;
    };
    using shell::Empresa_PerfilEntre;
    // The first test that matches wins, so the order matters: a cleared pFlag overrides
    // everything, and a configured receipt printer driver overrides the company profiles. The
    // 60-column layout at the end serves whoever matches none.
    if (!pFlag)
        return l(80, 8, 15, 5, 0, 0, 8, 9);
    if (shell::vCfg_NFePrint_Drive != 0)
        return l(fiscal::NFCePrint_Colunas(pForm, 48), 8, 0, 3, 0, 0, 7, 8);
    if (Empresa_PerfilEntre({"KVQ", "KQW", "KWX", "WZK"}))
        return l(42, 5, 0, 3, 0, 0, 7, 8);
    if (Empresa_PerfilEntre({"VQX"}))
        return l(64, 8, 0, 3, 0, 0, 7, 8);
    if (Empresa_PerfilEntre({"ZIV"}))
        return l(48, 5, 0, 3, 0, 0, 7, 8);
    if (Empresa_PerfilEntre({"KQX"}))
        return l(42, 8, 0, 3, 0, 0, 7, 8);
    if (Empresa_PerfilEntre({"QOV", "ZUV", "QWK"}))
        return l(88, 8, 18, 5, 0, 0, 10, 10);
    if (Empresa_PerfilEntre({"QOX", "WXQ"}))
        return l(88, 8, 15, 5, 8, 6, 8, 9);
    if (YavrinEmpresa())
        return l(88, 8, 15, 5, 8, 7, 8, 9);
    if (Empresa_PerfilEntre({"QAVO"}))
        return l(84, 8, 15, 5, 8, 6, 8, 9);
    return l(60, 8, 0, 5, 0, 0, 10, 10);
}

namespace {

// One ticket being built: its layout, its entries and the switches it reads.
class TCupomMontagem {
public:
    // Entries, layout and datasets are held by reference and must outlive the object. The item
    // sums start at zero and are never reset, so one object is good for a single Montar.
    TCupomMontagem(TForm* pForm, TIBCQuery& pQuery, const TCupomEntrada& e, const TCupomLayout& l, TDataSet& pedi,
                   TDataSet& movi)
        : m_form(pForm), m_q(pQuery), m_e(e), m_l(l), m_pedi(pedi), m_movi(movi)
    {
    }

    // Runs the sections in printing order and returns the entries. An entry may hold several
    // printed lines joined by kCrLf, so the number of entries is not the number of lines on paper.
    std::vector<std::string> Montar()
    {
        const bool restaurante = shell::vLojaMod_FrmRestaurante;
        Cabecalho(restaurante);
        if (restaurante)
            Add("Garçom....: " + S(m_pedi, "lkVend01_NomeVend"));
        else
            Cliente();
        // The single payment line is left out when the instalment section is switched on, since
        // Parcelas lists the payment forms with their values there.
        if (m_e.FormaPagtoVisivel && !restaurante && !shell::vLojaMod_frmEncomendasFechaInfParc)
            Add("FORMA PAGTO: " + S(m_pedi, "lkTipoDoc_Descricao"));
        Itens();
        if (shell::vLojaMod_frmEncomendasFechaInfParc)
            Parcelas();
        if (shell::Empresa_PerfilEntre({"QOV"}) && shell::vPar_Prod01UsarControleDeComposicao)
            Composicao();
        // A blank answer adds no entry, so the ticket gets no empty line in place of the barcode.
        // The store's remark below is treated the same way.
        const std::string barras = fiscal::ImpTexto_CodBarraDoPedido(S(m_pedi, "Pedido"), m_l.W, false);
        if (!Trim(barras).empty())
            Add(barras);
        const std::string obs = shell::vLoja01_ObsEcf[size_t(shell::Loja_Indice(shell::vCfg_LOJA))];
        if (!Trim(obs).empty())
            Add(fiscal::ImpTexto_QuebrarLinhas("Obs: " + obs, m_l.W));
        Add(fiscal::ImpTexto_Rodape(m_l.W, false));
        return m_linhas;
    }

private:
    void Add(const std::string& s) { m_linhas.push_back(s); }
    std::string Tracejado() const { return fiscal::ImpTexto_Tracejado(m_l.W); }

    void Cabecalho(bool restaurante)
    {
        const bool escPos = shell::vCfg_NFePrint_Drive != 0;
        // The library's titled heading is used only with a printer driver and the entry's Flag
        // set. In the other cases the store's heading is placed between two dashed rules.
        if (escPos && m_e.Flag) {
            std::string texto;
            fiscal::ImpTexto_Cabecalho(m_form, shell::vCfg_LOJA, restaurante ? "Comanda" : "Pre-venda", texto, false,
                                       false, m_l.W, "");
            Add(texto);
        } else {
            std::string loja;
            core::ImpTexto_CabecalhoLoja(shell::vCfg_LOJA, loja);
            Add(Tracejado() + kCrLf + loja + kCrLf + Tracejado());
        }
        std::string linha = "ORCAMENTO.: " + S(m_pedi, "Pedido");
        // The date comes from shell::vDataHoje and the time from the clock, not from the order's
        // own Data field. Up to 44 columns the year is cut to two digits: label, date and time
        // then take 12 + 20 = 32 characters, which leaves 10 of 42 for the order number.
        if (!escPos)
            linha += " Data:" + DataTexto(shell::vDataHoje, m_l.W <= 44) + " " + HoraMinuto(Now());
        Add(linha);
    }

    void Cliente()
    {
        const std::string nome = S(m_pedi, "lkPart_Nome");
        // The label takes 12 characters and the name W - 15, so the line ends three columns short
        // of the paper width. The remark below is indented by the same 12 to stand under the name.
        Add("CLIENTE...: " + Esquerda(nome, m_l.W - 15));
        if (!Trim(S(m_pedi, "Obsp1")).empty())
            Add(core::Espacos(12) + Esquerda(S(m_pedi, "Obsp1"), m_l.W - 15));
        if (!Trim(S(m_pedi, "lkRespTecnico_Nome")).empty())
            Add("Resp.tecnico: " + S(m_pedi, "lkRespTecnico_Nome"));
        // The generic final consumer has no contact data worth printing, so the phone and address
        // entry is left out for that name.
        if (!cadastros::Clie01_EhConsumidorFinal(nome)) {
            const std::string contato = Contato();
            if (!Trim(contato).empty())
                Add(contato);
        }
        Add("VENDEDOR..: " + S(m_pedi, "Vendedor") + " - " + S(m_pedi, "lkVend01_NomeVend"));
        Add("COND. PAGTO: " + S(m_pedi, "Condicao") + " - " + S(m_pedi, "lkCond01_Descr"));
    }

    std::string Contato()
    {
        std::string fones;
        for (const char* campo : {"lkPart_Tele", "lkPart_Tele2", "lkPart_Tele3"}) {
            const std::string f = Trim(S(m_pedi, campo));
            // The separator goes in only once a number is already there, so a missing first or
            // second phone leaves no stray slash.
            if (!f.empty())
                fones += (fones.empty() ? "" : " / ") + core::FormataTelefone(f, false);
        }
        std::string r = fones.empty() ? std::string() : "    TELEFONE: " + fones;
        if (shell::Empresa_PerfilEntre({"QOV", "QOX", "ZUV", "QWK", "WXQ"}) || YavrinEmpresa()) {
            const std::string rua = S(m_pedi, "lkPart_Ende");
            const std::string resto = S(m_pedi, "lkPart_Bairro") + " - " +
                                      core::FormataCep(S(m_pedi, "lkPart_Cep")) + " " + S(m_pedi, "lkPart_Cidade") +
                                      "-" + S(m_pedi, "lkPart_UF");
            r += rua.empty() ? core::Espacos(13) + resto : core::Espacos(13) + rua + kCrLf + core::Espacos(13) + resto;
        }
        return r;
    }

    // code + " " + description + reference + the number columns, as every line of the table.
    std::string LinhaColunas(const std::string& cod, const std::string& descr, const std::string& refe,
                             const std::string& qt, const std::string& bruto, const std::string& desc,
                             const std::string& unit, const std::string& total) const
    {
        // Together with the blank before the total, the parts add up to the layout width. In the
        // 60-column layout: 8 + 1 + 25 + 5 + 10 + 1 + 10 = 60. The reference carries its leading
        // blank inside its own width. Texts for columns of width 0 are accepted and dropped, so
        // callers pass every value regardless of layout.
        std::string r = Esquerda(cod, m_l.Codigo) + " " + Esquerda(descr, m_l.Descricao);
        if (m_l.Refe > 0)
            r += Esquerda(" " + refe, m_l.Refe);
        r += Direita(qt, m_l.Qtdade);
        if (m_l.Bruto > 0)
            r += Direita(bruto, m_l.Bruto);
        if (m_l.Desc > 0)
            r += Direita(desc, m_l.Desc);
        return r + Direita(unit, m_l.Unit) + " " + Direita(total, m_l.Total);
    }

    void SubtotalAmbiente(Currency v)
    {
        if ((v == Currency()))
            return;
        // The label has 21 characters and the two separating blanks of an item line count too,
        // hence 21 - 2 = 19. In the 60-column layout this gives 8 + 25 + 0 + 5 + 10 - 19 = 29
        // blanks, and 29 + 21 + 10 fills the 60 columns.
        const int brancos = m_l.Codigo + m_l.Descricao + m_l.Refe + m_l.Qtdade + m_l.Unit - 19;
        Add(fiscal::ImpTexto_Negrito(core::Espacos(brancos) + "TOTAL DO AMBIENTE  : " + Direita(Valor2(v), m_l.Total)));
    }

    // The description in its column; for QOJ YIQ wrapped, the rest on indented lines below.
    std::string Descricao(const std::string& pDescr, std::string& pResto) const
    {
        // The rest is returned apart from the first line because the amounts must follow the first
        // line; Itens appends pResto only after the complete item line. It stays empty when the
        // description fits.
        pResto.clear();
        if (!shell::Empresa_Marca("QOJ YIQ"))
            return pDescr;
        // With the Flag set and a receipt printer present the text is cut to the column width
        // beforehand, so it does not run over to further lines.
        std::string d = m_e.Flag && Cupom_TemImpressoraRecibo() ? core::TextoCopia(pDescr, 1, m_l.Descricao) : pDescr;
        d = Trim(d);
        // Repeated until no pair is left, since one pass turns three blanks into two.
        while (d.find("  ") != std::string::npos)
            d = core::SubstituiTexto(d, "  ", " ");
        const std::string quebrado = fiscal::ImpTexto_QuebrarLinhas(d, m_l.Descricao);
        const size_t fim = quebrado.find(kCrLf);
        if (fim == std::string::npos)
            return quebrado;
        const std::string primeira = quebrado.substr(0, fim);
        // The words the first line did not take.
        std::string resto;
        // Turns the line breaks of the first wrapping back into blanks, skipping both characters
        // of each break, so that the words can be wrapped again to the wider space below.
        for (size_t i = fim + 2; i < quebrado.size(); ++i)
            resto += quebrado.compare(i, 2, kCrLf) == 0 ? (++i, std::string(" ")) : std::string(1, quebrado[i]);
        resto = Trim(resto);
        while (resto.find("  ") != std::string::npos)
            resto = core::SubstituiTexto(resto, "  ", " ");
        const std::string recuo = core::Espacos(m_l.Codigo + 1);
        // The continuation lines start under the description and stop before the total column.
        // With 60 columns, a code of 8 and a total of 10, they get 60 - 8 - 10 - 2 = 40 characters
        // after an indent of 9, and end at column 49.
        const std::string linhas =
            fiscal::ImpTexto_QuebrarLinhas(resto, m_l.W - m_l.Codigo - m_l.Total - 2);
        size_t ini = 0;
        for (size_t p; ini <= linhas.size(); ini = p + 2) {
            p = linhas.find(kCrLf, ini);
            if (p == std::string::npos)
                p = linhas.size();
            // Each piece begins with a line break, so the text can be appended directly to a
            // finished item line. At the last piece p is the text's length, and the next start
            // lies past it, which ends the loop.
            pResto += kCrLf + recuo + linhas.substr(ini, p - ini);
        }
        return primeira;
    }

    void Itens()
    {
        Add(Tracejado());
        Add(fiscal::ImpTexto_Negrito(
            LinhaColunas("CODIGO", "DESCRICAO", "REFERENCIA", "QT.", "P.Bruto", "Desc", "UNIT.", "TOTAL")));
        Add(Tracejado());

        const bool separar = shell::vPar_Venda_SepararEmAmbientes;
        const bool yavrin = YavrinEmpresa();
        const Currency descontoPedido = C(m_pedi, "Desconto");
        const Currency brutoPedido = C(m_pedi, "Bruto");
        // restante is the part of the header discount not yet given to an item. It is used only
        // when the discount is spread.
        Currency razao, restante = descontoPedido;
        if (yavrin)
            razao = core::ArredondaCurr(core::DivideCurr(brutoPedido, descontoPedido), 2);
        const std::string pedido = S(m_pedi, "Pedido");
        // The order's record numbers are collected first, so that the loop below knows which item
        // is the last one; that item takes the remainder of the spread discount.
        std::vector<int> registros;
        for (m_movi.First(); !m_movi.Eof(); m_movi.Next())
            if (S(m_movi, "Pedido") == pedido)
                registros.push_back(m_movi.RecNo());
        // A start value that differs from an empty ambiente, so the first item opens a group even
        // when it has none.
        std::string ambienteAnterior = "-1";
        Currency subtotal;
        for (size_t k = 0; k < registros.size(); ++k) {
            m_movi.RecNo(registros[k]);
            const double q = m_movi.FieldByName("Qtdade").AsFloat();
            Currency g = C(m_movi, "Preco_Bruto"), p = C(m_movi, "Preco");
            // A gross price below the sale price, or an empty one, is raised to the sale price, so
            // a price increase never shows as a negative discount.
            if (p > g)
                g = p;
            Currency s;
            if (yavrin) {
                // Shares are rounded to two decimals and would not add up by themselves, so the
                // last item takes whatever is left and the shares sum to exactly the header
                // discount.
                s = k + 1 == registros.size() ? restante
                                              : core::MultiplicaCurr(p, q * razao.ToDouble(), 2);
                restante = restante - s;
                // The printed unit price falls by the share per unit. A quantity of 0 has no share
                // per unit and keeps its price, which also avoids the division.
                if (q != 0)
                    p = p - Currency::DeDouble(s.ToDouble() / q);
            }
            // The unit price before the header discount was spread. The item sums use it so that
            // Totais can show the header discount on its own line without counting it twice;
            // without spreading it equals p.
            const Currency u = q != 0 ? p + Currency::DeDouble(s.ToDouble() / q) : p;
            Currency d;
            if (g > u)
                d = g - u;
            else
                g = u;
            // With quantity 2, gross 10 and price 8, the line shows a discount of 2 and a total of
            // 16, and the sums grow by 20, 4 and 16.
            const Currency t = Multiplica2(q, p);
            m_somaBruto = m_somaBruto + Multiplica2(q, g);
            m_somaDesc = m_somaDesc + Multiplica2(q, d);
            m_somaItens = m_somaItens + Multiplica2(q, u);

            const std::string ambiente = S(m_movi, "Ambiente");
            // Groups are runs of neighbouring items, not a sort: an ambiente that comes back after
            // another one gets a second heading and a second subtotal. The subtotal of the run
            // just ended is printed before the new heading.
            if (ambiente != ambienteAnterior) {
                if (separar) {
                    if (k > 0)
                        SubtotalAmbiente(subtotal);
                    Add("Ambiente: " + (ambiente.empty() ? std::string("não selecionado.") : ambiente));
                }
                subtotal = t;
                ambienteAnterior = ambiente;
            } else
                subtotal = subtotal + t;

            std::string resto;
            const std::string descr = Descricao(S(m_movi, "lkProd01_Descr"), resto);
            // Neither fill routine here writes lkCodigo; when it is empty the code is put together
            // from product and grade.
            const std::string codigo = S(m_movi, "lkCodigo").empty()
                                           ? S(m_movi, "CodProd") + S(m_movi, "Numero")
                                           : S(m_movi, "lkCodigo");
            std::string linha;
            // The test is made on the price as printed, so a price of 0.004, which shows as zero,
            // also counts as a gift. Such a line has no amount columns, only the quantity and the
            // gift mark.
            if (core::StrParaCurrency(Valor2(p)) == Currency()) {
                linha = Esquerda(codigo, m_l.Codigo) + " " + Esquerda(descr, m_l.Descricao);
                if (m_l.Refe > 0)
                    linha += Esquerda(" " + S(m_movi, "lkProd01_Refe"), m_l.Refe);
                linha += Direita(Qt(q), m_l.Qtdade) + " [ BRINDE ]";
            } else
                linha = LinhaColunas(codigo, descr, S(m_movi, "lkProd01_Refe"), Qt(q), Valor2(g), Valor2(d),
                                     Valor2(p), Valor2(t));
            Add(linha + resto);
        }
        // The loop prints a subtotal only when the ambiente changes, so the last group is closed
        // here.
        if (separar && !registros.empty())
            SubtotalAmbiente(subtotal);
        Totais();
        Add(core::CentralizaTexto(kAvisoFiscal, m_l.W));
    }

    void Total(const std::string& rotulo, Currency v, bool negrito)
    {
        // The label takes 27 characters and the blank before the total column is part of it, hence
        // 27 - 1 = 26. With 60 columns: 8 + 1 + 25 + 0 + 5 + 0 + 0 + 10 - 26 = 23 blanks, and 23 +
        // 27 + 10 = 60.
        const int brancos =
            m_l.Codigo + 1 + m_l.Descricao + m_l.Refe + m_l.Qtdade + m_l.Bruto + m_l.Desc + m_l.Unit - 26;
        const std::string linha = core::Espacos(brancos) + Direita(rotulo, 27) + Direita(Valor2(v), m_l.Total);
        Add(negrito ? fiscal::ImpTexto_Negrito(linha) : linha);
    }

    void Totais()
    {
        const Currency desconto = C(m_pedi, "Desconto"), frete = C(m_pedi, "Frete"), bruto = C(m_pedi, "Bruto");
        Add(Tracejado());
        // Must run after the item loop, which fills the three sums. Gross and item discount appear
        // only when some item has a discount, and the item total only when a header discount or
        // surcharge follows it.
        if (!(m_somaDesc == Currency())) {
            Total("(=) TOTAL BRUTO DOS ITENS: ", m_somaBruto, true);
            Total("(-) DESCONTO DOS ITENS : ", m_somaDesc, false);
        }
        if (!(desconto == Currency()))
            Total("(=) TOTAL DOS ITENS : ", m_somaItens, true);
        // A negative header discount is a surcharge and is printed with its sign turned. In
        // restaurant mode with a percentage on the payment condition it is worded as the service
        // charge.
        if (desconto < Currency()) {
            const double perc = m_pedi.FieldByName("lkCond01_Percentual").AsFloat();
            if (shell::vLojaMod_FrmRestaurante && perc > 0)
                Total("(+) TX serv " + core::FormataFloatCasas(2, perc, true) + "% : ", Currency() - desconto, true);
            else
                Total("(+) ACRÉSCIMO CABEÇALHO : ", Currency() - desconto, false);
        }
        if (desconto > Currency())
            Total("(-) DESCONTO CABEÇALHO : ", desconto, false);
        if (frete > Currency())
            Total("(+) FRETE /OUTRAS DESP.: ", frete, false);
        // Taken from the header fields, not from the item sums. With gross 100, freight 4 and
        // discount 10 it gives 94, the same as gross less the 6 that the database keeps as
        // discount for such an order.
        Total("(=) TOTAL DO ORCAMENTO : ", bruto + frete - desconto, true);
    }

    void Parcelas()
    {
        std::vector<std::pair<std::string, Currency>> grupos;
        for (const auto& [descr, valor] : m_e.Parcelas) {
            // Instalments with the same description become one line, in the order of their first
            // appearance: two of 50 under one description print as 100.
            auto it = std::find_if(grupos.begin(), grupos.end(), [&](const auto& g) { return g.first == descr; });
            if (it == grupos.end())
                grupos.emplace_back(descr, valor);
            else
                it->second = it->second + valor;
        }
        Add(Tracejado() + kCrLf +
            fiscal::ImpTexto_Negrito(Esquerda("FORMA PAGTO", m_l.W - 10) + Direita("VALOR", 10)) + kCrLf +
            Tracejado());
        for (const auto& [descr, valor] : grupos)
            Add(Esquerda(descr, m_l.W - 10) + Direita(Valor2(valor), 10));
    }

    // Uses the code, description and reference widths of the item table, so both tables line up on
    // the left; the quantity stands in the width of the unit price.
    std::string LinhaComponente(const std::string& cod, const std::string& descr, const std::string& refe,
                                const std::string& qt) const
    {
        std::string r = Esquerda(cod, m_l.Codigo) + " " + Esquerda(descr, m_l.Descricao);
        if (m_l.Refe > 0)
            r += Esquerda(" " + refe, m_l.Refe);
        return r + Direita(qt, m_l.Unit);
    }

    void Composicao()
    {
        const bool separar = shell::vPar_Venda_SepararEmAmbientes;
        const std::string pedido = S(m_pedi, "Pedido");
        const std::string titulo = Esquerda("CODIGO", m_l.Codigo) + " " + Esquerda("DESCRICAO", m_l.Descricao) +
                                   (m_l.Refe > 0 ? Esquerda(" REFERENCIA", m_l.Refe) : std::string()) +
                                   Direita("Qtdade.", m_l.Unit) + " ";
        // Shared by the detailed and the summarised statement so that both cover the same items.
        // The inner join on REC_ITENS leaves out products without components. The coalesce keeps
        // rows whose PEDIDOORIGEM is null, as a comparison with null would drop them.
        const std::string origem = "from MOVI01 m "
                                   "join REC_ITENS r on r.CODPROD = m.CODPROD and r.NUMERO = m.NUMERO "
                                   "join PROD01 p on p.CODPROD = m.CODPROD "
                                   "join PROD01 c on c.CODPROD = r.CODCOMP "
                                   "where m.PEDIDO = :PEDIDO and m.TIPO in ('B', '1') "
                                   "and coalesce(m.PEDIDOORIGEM, '') <> 'T5' ";
        // The same fragment goes into the select list, the grouping and the ordering; they have to
        // change together or the statement is no longer valid.
        const std::string amb = separar ? "m.AMBIENTE, " : "";
        // Component need is quantity per unit times quantity ordered: 2 per unit and 3 units give
        // 6. If the statement fails or finds nothing, only this block is left out and the ticket
        // goes on.
        if (core::Sql_Abrir(m_q,
                            "select " + amb +
                                "m.CODPROD, m.NUMERO, p.DESCR, p.REFE, r.CODCOMP, c.DESCR as COMP_DESCR, "
                                "c.REFE as COMP_REFE, sum(r.QTDADE * m.QTDADE) as QT " +
                                origem + "group by " + amb +
                                "m.CODPROD, m.NUMERO, p.DESCR, p.REFE, r.CODCOMP, c.DESCR, c.REFE "
                                "order by " + amb + "p.DESCR, m.CODPROD, m.NUMERO, c.DESCR, r.CODCOMP",
                            {{"PEDIDO", pedido}}, true) &&
            !m_q.Eof()) {
            Add(Tracejado());
            Add("");
            Add("COMPOSIÇÃO DE PRODUTO - ACESSÓRIOS NECESSÁRIOS PARA UTILIZAÇÃO DOS PRODUTOS ADQUIRIDOS");
            Add("DETALHADO");
            Add(Tracejado());
            Add(titulo);
            Add(Tracejado());
            // Start values that differ from an empty text, so that even an empty ambiente gets its
            // heading on the first row.
            std::string ambAnt = "\x01", prodAnt = "\x01";
            for (; !m_q.Eof(); m_q.Next()) {
                if (separar) {
                    const std::string a = S(m_q, "AMBIENTE");
                    if (a != ambAnt) {
                        Add("Ambiente: " + (a.empty() ? std::string("não selecionado.") : a));
                        ambAnt = a;
                        // Forgetting the product makes its heading appear again under the new
                        // ambiente, even when the same product closed the previous one.
                        prodAnt = "\x01";
                    }
                    const std::string prod = S(m_q, "CODPROD") + S(m_q, "NUMERO");
                    if (prod != prodAnt) {
                        std::string l = "Produto: " + Trim(prod) + " " + S(m_q, "DESCR");
                        if (!Trim(S(m_q, "REFE")).empty())
                            l += " (" + Trim(S(m_q, "REFE")) + ")";
                        Add(l);
                        prodAnt = prod;
                    }
                }
                Add(LinhaComponente(S(m_q, "CODCOMP") + "   ", S(m_q, "COMP_DESCR"), S(m_q, "COMP_REFE"),
                                    Qt(m_q.FieldByName("QT").AsFloat())));
            }
        }
        m_q.Close();
        // The second pass adds up each component over all products and ambientes of the order, so
        // a component used by two products appears once with the full quantity.
        if (core::Sql_Abrir(m_q,
                            "select r.CODCOMP, c.DESCR as COMP_DESCR, c.REFE as COMP_REFE, "
                            "sum(r.QTDADE * m.QTDADE) as QT " + origem +
                                "group by r.CODCOMP, c.DESCR, c.REFE order by c.DESCR, r.CODCOMP",
                            {{"PEDIDO", pedido}}, true) &&
            !m_q.Eof()) {
            Add(Tracejado());
            Add("");
            Add("RESUMIDO");
            Add(Tracejado());
            Add(titulo);
            Add(Tracejado());
            for (; !m_q.Eof(); m_q.Next())
                Add(LinhaComponente(S(m_q, "CODCOMP") + "   ", S(m_q, "COMP_DESCR"), S(m_q, "COMP_REFE"),
                                    Qt(m_q.FieldByName("QT").AsFloat())));
        }
        m_q.Close();
    }

    TForm* m_form;
    TIBCQuery& m_q;
    const TCupomEntrada& m_e;
    const TCupomLayout& m_l;
    TDataSet& m_pedi;
    TDataSet& m_movi;
    std::vector<std::string> m_linhas;
    Currency m_somaBruto, m_somaDesc, m_somaItens;
};

} // namespace

std::vector<std::string> Cupom_Linhas(TForm* pForm, TIBCQuery& pQuery, const TCupomEntrada& pEntrada,
                                      const TCupomLayout& pLayout, TDataSet& pCdsPedi01, TDataSet& pCdsMovi01)
{
    // The header fields are read from the current record, so the cursor is set on the first one.
    // The item dataset's cursor is moved by the building and is not put back.
    pCdsPedi01.First();
    return TCupomMontagem(pForm, pQuery, pEntrada, pLayout, pCdsPedi01, pCdsMovi01).Montar();
}

std::string Cupom_TextoImpressora(const std::vector<std::string>& pLinhas)
{
    std::vector<std::string> l = pLinhas;
    // Three empty entries feed the paper past the last printed line before it is cut or torn off.
    l.insert(l.end(), 3, "");
    const bool qjg = shell::Empresa_PerfilEntre({"QJG"});
    if (qjg)
        l.push_back("\x1B\x6D");  // ESC "m": the printer's paper cut
    std::string texto;
    // Breaks go between entries and not after the last one, so the cut command, when present, is
    // followed only by the code that restores the width.
    for (size_t i = 0; i < l.size(); ++i)
        texto += (i ? kCrLf : "") + l[i];
    // SI condenses the text for the slip, DC2 goes back to normal width.
    return qjg ? "\x0F" + texto + "\x12" : texto;
}

bool Cupom_Imprimir(TForm* pForm, const std::vector<std::string>& pLinhas, bool pFlag)
{
    const int copias = shell::vCfg_COPIAS_ORCAMENTO;
    // A copy count of zero or less switches the printing off; the caller gets false and nothing is
    // sent.
    if (copias <= 0)
        return false;
    if (Cupom_TemImpressoraRecibo() || !pFlag)
        return fiscal::NFCePrint_ImprimirLista(pForm, shell::vCfg_LOJA, pLinhas, copias);
    // This route takes plain text with its control codes, for stations without a receipt printer.
    // Its true means the text was handed on, while the other route returns the printing routine's
    // own answer.
    core::ImpTexto_Imprimir(Cupom_TextoImpressora(pLinhas), shell::Empresa_PerfilEntre({"QOX", "WXQ"}), copias);
    return true;
}

// ---------------------------------------------------------------- kitchen jobs

std::vector<TComandaTrabalho> Comanda_Trabalhos(TForm* pForm, const std::vector<vendas::TCupomLinha>& pLinhas,
                                                const std::string& pPedido, const std::string& pNumNota,
                                                const std::string& pVend01Nome, TDateTime pAgora)
{
    constexpr int W = 40, wCod = 5, wDescr = 30, wQt = 3;
    // The distinct articles in order of first appearance, one job for each. Lines with a filled DB
    // are left out here and again in the item loop; the two tests must stay alike, or a job could
    // come out without items.
    std::vector<std::string> artigos;
    for (const vendas::TCupomLinha& l : pLinhas)
        if (l.DB.empty() && std::find(artigos.begin(), artigos.end(), l.Artigo) == artigos.end())
            artigos.push_back(l.Artigo);
    const TDataPartes d = DecodeDate(pAgora);
    const THoraPartes h = DecodeTime(pAgora);
    // Taken once for all jobs, so the slips of one order share the same stamp, for example
    // "2024-03-05 143007".
    const std::string momento = std::to_string(d.ano) + "-" + Dois(d.mes) + "-" + Dois(d.dia) + " " + Dois(h.hora) +
                                Dois(h.minuto) + Dois(h.segundo);
    const std::string tracejado = fiscal::ImpTexto_Tracejado(W);
    std::vector<TComandaTrabalho> r;
    for (const std::string& artigo : artigos) {
        TComandaTrabalho t;
        // The article doubles as the name of the print queue. An empty article still makes a job,
        // which Comanda_FilaValida then refuses when sending.
        t.Fila = artigo;
        t.Documento = pPedido + " " + momento;
        t.Titulo = pPedido + " [" + artigo + "]";
        std::string cab;
        if (shell::vCfg_NFePrint_Drive != 0)
            fiscal::ImpTexto_Cabecalho(pForm, shell::vCfg_LOJA, "", cab, true, false, W, "");
        else {
            std::string loja;
            core::ImpTexto_CabecalhoLoja(shell::vCfg_LOJA, loja);
            cab = tracejado + kCrLf + loja + kCrLf + tracejado;
        }
        t.Linhas.push_back(cab);
        t.Linhas.push_back(
            fiscal::ImpTexto_Expandido(fiscal::ImpTexto_Negrito("Mesa: " + pNumNota + " [" + artigo + "]")));
        t.Linhas.push_back("Garçom: " + pVend01Nome);
        t.Linhas.push_back(tracejado + kCrLf +
                           fiscal::ImpTexto_Negrito(Esquerda("CODIGO", wCod) + " " + Esquerda("DESCRICAO", wDescr) +
                                                    Direita("QT.", wQt)) +
                           kCrLf + tracejado);
        Currency soma;
        for (const vendas::TCupomLinha& l : pLinhas) {
            if (!l.DB.empty() || l.Artigo != artigo)
                continue;
            std::string linha = Esquerda(core::TextoCopia(l.Codigo, 1, 8), wCod) + " " + Esquerda(l.Descricao, wDescr) +
                                Direita(Qt(l.Qtdade.ToDouble()), wQt);
            // When the ticket is not divided by ambientes, the field is printed as a note under
            // the item.
            if (!shell::vPar_Venda_SepararEmAmbientes && !l.Ambiente.empty())
                linha += kCrLf + "** " + l.Ambiente;
            t.Linhas.push_back(linha);
            soma = soma + l.Qtdade;
        }
        t.Linhas.push_back(tracejado);
        t.Linhas.push_back(fiscal::ImpTexto_Negrito(Esquerda("Total", wCod) + " " + Esquerda("", wDescr) +
                                                    Direita(Qt(soma.ToDouble()), wQt)));
        t.Linhas.push_back(core::CentralizaTexto(kAvisoFiscal, W));
        r.push_back(std::move(t));
    }
    return r;
}

bool Comanda_FilaValida(const std::string& pFila)
{
    // The queue name must not be blank and must not hold a slash, a backslash or two dots in a
    // row: "BAR 1" passes, "BAR/1" does not.
    return !Trim(pFila).empty() && pFila.find_first_of("/\\") == std::string::npos &&
           pFila.find("..") == std::string::npos;
}

bool Comanda_Enviar(TComponent* pDono, const std::vector<TComandaTrabalho>& pTrabalhos)
{
    // Stops at the first job that is refused or fails. Jobs before it have already been sent, so
    // repeating the whole list after a false prints those again. An empty list gives true.
    for (const TComandaTrabalho& t : pTrabalhos)
        if (!Comanda_FilaValida(t.Fila) ||
            !core::Plovantic_EnviaImpressao(pDono, t.Fila, t.Documento, t.Linhas, t.Titulo))
            return false;
    return true;
}

} // namespace encomendas
