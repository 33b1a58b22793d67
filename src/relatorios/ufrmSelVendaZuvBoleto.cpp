// ufrmSelVendaZuvBoleto.cpp
#include "relatorios/ufrmSelVendaZuvBoleto.h"
#include "core/bibliotecaDB.h"
#include "plataforma/sistema/SysUtils.h"
#include "relatorios/FiltroRelatorio.h"
#include "relatorios/LayoutRelatorio.h"
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>

namespace relatorios {

TfrmSelVendaZuvBoleto* frmSelVendaZuvBoleto = nullptr;

namespace {

// A boleto number the check reads: digits only and within an Integer (leading zeros aside). This leaves out the
// numbers written with "/", "-", ",", " ", "*" or "+", and any other text that is no whole number, which would
// otherwise fail the conversion of the whole read.
std::string BoletoNumeroValido(const std::string& pAlias)
{
    return "(" + pAlias + ".NUMNOTA similar to '0*[0-9]{1,9}')";
}

std::string BoletoPedidos(const std::string& pAlias)
{
    const std::string a = pAlias + ".";
    return "(" + a + "TIPO in ('1', '5')) and (" + a + "LOJA = :LOJA) and (" + a + "VENDEDOR is not null) and " +
           BoletoNumeroValido(pAlias);
}

std::string BoletoNove(int pNumero)
{
    char t[16];
    std::snprintf(t, sizeof t, "%09d", pNumero);
    return t;
}

} // namespace

void Boleto_Faltando(std::vector<TBoletoVendedor>& pVendedores,
                     const std::map<std::string, std::vector<int>>& pUsados)
{
    for (TBoletoVendedor& v : pVendedores) {
        v.Faltando.clear();
        if (v.NumNotaFin == 0 || v.NumNotaFin < v.NumNotaIni)
            continue;
        const auto u = pUsados.find(v.Vendedor);
        const std::set<int> usados = u == pUsados.end() ? std::set<int>() : std::set<int>(u->second.begin(), u->second.end());
        for (int64_t k = v.NumNotaIni; k <= v.NumNotaFin && int(v.Faltando.size()) < kBoletoMaxFaltando; ++k)
            if (!usados.count(int(k)))
                v.Faltando.push_back(int(k));
    }
}

std::string Boleto_Texto(const std::vector<TBoletoVendedor>& pVendedores)
{
    std::string texto;
    for (const TBoletoVendedor& v : pVendedores) {
        if (v.Faltando.empty())
            continue;
        if (!texto.empty())
            texto += "\r\n\r\n";
        texto += "Vendedor: " + v.Vendedor + "\r\n";
        for (size_t i = 0; i < v.Faltando.size(); ++i) {
            if (i % 9 != 0)
                texto += " / ";
            texto += BoletoNove(v.Faltando[i]);
            if (i % 9 == 8)
                texto += "\r\n";
        }
    }
    return texto;
}

TfrmSelVendaZuvBoleto::TfrmSelVendaZuvBoleto(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmSelVendaZuvBoleto");
    CdsBoletoFaltando.Name("CdsBoletoFaltando");
    CdsBoletoFaltando.CriarComCampos({{"Vendedor", ftString, 4}, {"NumNotaIni", ftInteger}, {"NumNotaFin", ftInteger}});
    CdsBoletoFaltandoLista.Name("CdsBoletoFaltandoLista");
    CdsBoletoFaltandoLista.CriarComCampos({{"Vendedor", ftString, 4}, {"NumNota", ftInteger}});

    QuickRep1 = new TQuickRep(this);
    QuickRep1->Name("QuickRep1");
    QuickRep1->ReportTitle(kBoletoTitulo);
    QuickRep1->Page().Width = 215.9;
    QuickRep1->Page().Length = 279.4;
    TQRBand* banda = Relatorio_Banda(QuickRep1, rbDetail, 60);
    // Nine numbers of a line fit the page's width.
    QRLbl_tiltulo = Relatorio_Rotulo(this, banda, 0, 4, "", QuickRep1->LarguraUtil(), taLeftJustify, 12, true);
    QRLbl_boletos = Relatorio_Rotulo(this, banda, 0, 30, "", QuickRep1->LarguraUtil(), taLeftJustify, 8, false);
    QRLbl_boletos->Height(16);
    QRLbl_boletos->AutoStretch(true);
}

TfrmSelVendaZuvBoleto::~TfrmSelVendaZuvBoleto()
{
    if (frmSelVendaZuvBoleto == this)
        frmSelVendaZuvBoleto = nullptr;
}

bool TfrmSelVendaZuvBoleto::VerificaFaltaDeBoletos(TIBCQuery& pIBCQuery, const std::string& pLoja,
                                                   TDateTime pDataFim, TDateTime pDataIni)
{
    for (TClientDataSet* t : {&CdsBoletoFaltando, &CdsBoletoFaltandoLista}) {
        t->Open();
        t->EmptyDataSet();
    }
    vQtBol = 0;
    QRLbl_tiltulo->Caption("");
    QRLbl_boletos->Caption("");
    if (!pIBCQuery.Connection())
        return false;

    // Both reads see one snapshot; the lent query gets its own transaction back.
    TIBCTransaction leitura(*pIBCQuery.Connection());
    leitura.ReadOnly(true);
    leitura.DefaultCloseAction(taRollback);
    struct Devolver {
        TIBCQuery& q;
        TIBCTransaction* t;
        ~Devolver()
        {
            q.Close();
            q.Transaction(t);
        }
    } devolver{pIBCQuery, pIBCQuery.Transaction()};
    pIBCQuery.Close();
    pIBCQuery.Transaction(&leitura);

    core::TSqlParametros p{{"LOJA", TValor(pLoja)}};
    Filtro_Dia("DATA1", pDataIni, p);

    // Where each seller starts: after the highest number of his last day before the period.
    std::vector<TBoletoVendedor> vendedores;
    const std::string inicio =
        "select d.VENDEDOR, max(cast(p.NUMNOTA as integer)) as NUMNOTA\r\n"
        "from (select u.VENDEDOR, max(u.DATA) as ULTIMA\r\n"
        "      from PEDI01 u\r\n"
        "      where " + BoletoPedidos("u") + " and (u.DATA < :DATA1)\r\n"
        "      group by u.VENDEDOR) d\r\n"
        "inner join PEDI01 p on (p.VENDEDOR = d.VENDEDOR) and (p.DATA = d.ULTIMA)\r\n"
        "where " + BoletoPedidos("p") + "\r\n"
        "group by d.VENDEDOR\r\n"
        "order by d.VENDEDOR";
    if (!core::Sql_Abrir(pIBCQuery, inicio, p, true))
        return false;
    for (pIBCQuery.First(); !pIBCQuery.Eof(); pIBCQuery.Next())
        vendedores.push_back({pIBCQuery.FieldByName("VENDEDOR").AsString(),
                              pIBCQuery.FieldByName("NUMNOTA").AsInteger() + 1, 0, {}});
    pIBCQuery.Close();

    // One read of every seller's numbers in the period gives both the ranges' ends and the numbers used.
    const std::string periodo = "select p.VENDEDOR, cast(p.NUMNOTA as integer) as NUMNOTA\r\n"
                                "from PEDI01 p\r\n"
                                "where " + BoletoPedidos("p") + " and (p.DATA between :DATA1 and :DATA2)\r\n"
                                "order by p.VENDEDOR";
    Filtro_Dia("DATA2", pDataFim, p);
    if (!core::Sql_Abrir(pIBCQuery, periodo, p, true))
        return false;
    std::map<std::string, std::vector<int>> usados;
    std::vector<std::string> ordem;
    for (pIBCQuery.First(); !pIBCQuery.Eof(); pIBCQuery.Next()) {
        const std::string v = pIBCQuery.FieldByName("VENDEDOR").AsString();
        auto [it, novo] = usados.try_emplace(v);
        if (novo)
            ordem.push_back(v);
        it->second.push_back(pIBCQuery.FieldByName("NUMNOTA").AsInteger());
    }
    pIBCQuery.Close();
    for (const std::string& v : ordem) {
        const std::vector<int>& n = usados[v];
        const auto [menor, maior] = std::minmax_element(n.begin(), n.end());
        auto it = std::find_if(vendedores.begin(), vendedores.end(),
                               [&v](const TBoletoVendedor& b) { return b.Vendedor == v; });
        if (it == vendedores.end()) {
            vendedores.push_back({v, *menor, 0, {}});
            it = vendedores.end() - 1;
        } else if (*menor < it->NumNotaIni) {
            it->NumNotaIni = *menor;
        }
        it->NumNotaFin = *maior;
    }
    Boleto_Faltando(vendedores, usados);

    for (const TBoletoVendedor& v : vendedores) {
        CdsBoletoFaltando.Append();
        CdsBoletoFaltando.FieldByName("Vendedor").AsString(v.Vendedor);
        CdsBoletoFaltando.FieldByName("NumNotaIni").AsInteger(v.NumNotaIni);
        CdsBoletoFaltando.FieldByName("NumNotaFin").AsInteger(v.NumNotaFin);
        CdsBoletoFaltando.Post();
        if (v.NumNotaFin != 0)
            vQtBol = v.NumNotaFin - v.NumNotaIni + 1;
        for (int n : v.Faltando) {
            CdsBoletoFaltandoLista.Append();
            CdsBoletoFaltandoLista.FieldByName("Vendedor").AsString(v.Vendedor);
            CdsBoletoFaltandoLista.FieldByName("NumNota").AsInteger(n);
            CdsBoletoFaltandoLista.Post();
        }
    }
    CdsBoletoFaltando.First();
    CdsBoletoFaltandoLista.First();

    const std::string texto = Boleto_Texto(vendedores);
    QRLbl_tiltulo->Caption(texto.empty() ? "" : kBoletoTitulo);
    QRLbl_boletos->Caption(texto);
    return true;
}

} // namespace relatorios
