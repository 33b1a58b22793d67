// The day's two first sales through the quick closing's road without its screen: sale 1 (three items, cash with
// change) and sale 2 (two items, half by card and half by PIX), each saved by the quick closing's save, its NFC-e
// built by the quick closing's builder (the items' taxes written back) and signed by the component, and the
// DANFCe's bytes for the receipt printer made. Beside each, the bare work of the same sale in the same program: the
// same statements through the bare client interface (the save, the builder's reads and write-back, a commit after
// each) and the same signature by the bare signature library. The ratio of each sale is printed at the end.
#include "core/bibliotecaPerguntas.h"
#include "AssinaturaDireta.h"
#include "ComandoDireto.h"
#include "EstacaoDeBench.h"
#include "NFCeDeBench.h"
#include "ProgramaDeBench.h"
#include "RelatorComRazoes.h"
#include "VendaRapidaDireta.h"
#include "fakes/AutoridadeFiscalFalsa.h"
#include "core/biblioteca.h"
#include "fechamento/uFecharVendaRapidoGravacao.h"
#include "fechamento/uFecharVendaRapidoNFCe.h"
#include "plataforma/dfe/Danfe.h"
#include "plataforma/dispositivos/EscPos.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The document road tells the user through the screen's boxes, as on the till; the bench's sales raise none.
core::TPerguntasCaixas perguntas;

constexpr const char* kSenha = "senha-do-bench-dia";
constexpr const char* kDia = "2026-03-14";

void Carregar(const std::string& arquivo)
{
    TIBCConnection c;
    esquema::Banco_Conectar(c, arquivo, {"SYSDBA", ""});
    for (int i = 0; i < 3; ++i) {
        const std::string cod = Bench_CodigoDoCatalogo(i);
        c.ExecSQL("insert into PROD01 (CODPROD, DESCR, NCM, SIT_TRIB, PRODICM, ICMI) values ('" + cod +
                  "', 'PRODUTO', '96081000', '0102', 18, 12)");
        c.ExecSQL("insert into QTDA01 (CODPROD, NUMERO, LOJA1, TOTAL) values ('" + cod +
                  "', '001', 100000000, 100000000)");
    }
    Bench_NFCeCadastros(c);
    for (const char* sql : {
             "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('4', 'CARTAO CREDITO', 4, 'A')",
             "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('6', 'PIX', 110, 'A')"})
        c.ExecSQL(sql);
    c.Disconnect();
}

// One sale of the day: its items (A0000 ..., quantity 1 at 10,00), its payments as the quick closing holds them,
// the same as the builder's payment rows and as the bare save's receivables.
struct Venda {
    const char* nome;
    int itens;
    Currency troco;
    std::vector<fechamento::TVendaRapidaPagamento> pagamentos;
    std::vector<fechamento::TNFCeParcela> parcelas;
    std::vector<TParcelaDireta> direta;
    // Filled by the first run: the component's draft of the document (the bare library signs it).
    std::string rascunho;
};

fechamento::TVendaRapidaPagamento Pagamento(const char* pgto, int tpDoc, const char* doc, const char* descr,
                                            Currency valor)
{
    fechamento::TVendaRapidaPagamento p;
    p.PgtoCodigo = pgto;
    p.TpDoc = tpDoc;
    p.lkTipoDocCodigo = doc;
    p.lkTipoDocDescricao = descr;
    p.Valor = p.ValorComDesc = valor;
    return p;
}

Venda Venda1()
{
    Venda v{"Venda1_3ItensDinheiro", 3, Currency(20), {}, {}, {}, {}};
    v.pagamentos = {Pagamento("01", 1, "1", "DINHEIRO", Currency(50))};
    v.parcelas = {{Currency(50), shell::vDataHoje, "DINHEIRO", "", "", ""}};
    v.direta = {{"001", "1", "1", "30", true, kDia, "", "", "", "", ""}};
    return v;
}

Venda Venda2()
{
    Venda v{"Venda2_2ItensCartaoEPix", 2, Currency(), {}, {}, {}, {}};
    fechamento::TVendaRapidaPagamento cartao = Pagamento("03", 4, "4", "CARTAO CREDITO", Currency(10));
    cartao.TipoCartao = 2;
    cartao.NSU = "123456";
    cartao.NrCartao = "4321";
    cartao.Rede = "VISA";
    cartao.TefCupomLoja = "VIA DA LOJA";
    fechamento::TVendaRapidaPagamento pix = Pagamento("17", 110, "6", "PIX", Currency(10));
    pix.NSU = "E1";
    pix.TefCupomLoja = "PIX DA LOJA";
    v.pagamentos = {cartao, pix};
    v.parcelas = {{Currency(10), shell::vDataHoje, "CARTAO CREDITO", "CP", "VISA", "123456"},
                  {Currency(10), shell::vDataHoje, "PIX", "", "", ""}};
    v.direta = {{"001", "4", "4", "10", false, "2026-04-14", "123456", "4321", "VISA", "CP", "VIA DA LOJA"},
                {"002", "6", "110", "10", true, kDia, "E1", "", "", "", "PIX DA LOJA"}};
    return v;
}

Currency Total(const Venda& v) { return Currency(10 * v.itens); }

// What the quick closing hands to its save.
fechamento::TVendaRapida ParaGravar(const Venda& v)
{
    fechamento::TVendaRapida r;
    r.Operador = 5;
    r.TipoTela = "VendaFrenteCaixa";
    r.CodClie = "000123";
    r.ClienteNome = "JOSE";
    r.Condicao = "01";
    r.Vendedor = "-1";
    r.Bruto = r.Liquido = Total(v);
    r.Troco = v.troco;
    r.Banco = "5202";
    r.Tpg = v.pagamentos.front().lkTipoDocCodigo;
    r.Pagamentos = v.pagamentos;
    r.Itens.resize(size_t(v.itens));
    for (int i = 0; i < v.itens; ++i) {
        fechamento::TFecharVendaItem& it = r.Itens[size_t(i)];
        it.CodProd = Bench_CodigoDoCatalogo(i);
        it.Numero = "001";
        it.Qtdade = Currency(1);
        it.Preco = it.Venda = it.Total = Currency(10);
        it.Cst = "0102";
        it.ProdIcm = 18;
        it.Icmi = 12;
    }
    return r;
}

// What the quick closing hands to its NFC-e builder for the saved order.
fechamento::TNFCeRapidoVenda ParaNFCe(const Venda& v, const std::string& pedido,
                                      std::vector<fechamento::TNFCeItem>& itens)
{
    fechamento::TNFCeRapidoVenda r;
    fechamento::TNFCeVenda& n = r.Venda;
    n.Pedido = pedido;
    n.Loja = "01";
    n.CodClie = "000123";
    n.Vendedor = "CAIXA";
    n.TotalLiquido = Total(v);
    n.Troco = v.troco;
    n.VrPago = Total(v) + v.troco;
    n.CpfIncluir = [](const std::string&, Currency) { return true; };
    r.TotalDaQtLnSoNormal = v.itens;
    r.TotalDoCupom = r.TotalDoCupomSoNormal = Total(v);
    itens.clear();
    for (int i = 0; i < v.itens; ++i) {
        fechamento::TNFCeItem d;
        d.NroItem = i + 1;
        d.CodProd = Bench_CodigoDoCatalogo(i);
        d.Numero = "001";
        d.Descr = "PRODUTO " + d.CodProd;
        d.Ncm = "96081000";
        d.SitTrib = "0102";
        d.Qtdade = 1;
        d.Preco = d.PrecoBruto = d.PrecoTotal = Currency(10);
        d.ProdIcm = 18;
        d.Icmi = 12;
        itens.push_back(d);
    }
    return r;
}

struct Caixa {
    dfe::TComponenteNFe componente;
    int numero = 1000;
};

// The receipt printer's bytes of the signed document's DANFCe.
std::string Recibo(const dfe::TNFe& nfe)
{
    const dfe::TDanfeOpcoes op;
    std::string texto;
    for (const std::string& l : dfe::Danfce_Linhas(nfe, op, 48))
        texto += l + "\n";
    TEscPosConfig cfg;
    cfg.Modelo = ppEscPosEpson;
    cfg.PaginaDeCodigo = pc850;
    TEscPosTradutor t(cfg);
    return t.Inicio() + t.Traduzir(texto);
}

// The sale through the closing's road: saved, documented, signed, its receipt made. The receipt's size.
size_t PelaEstrada(Caixa& c, Venda& v)
{
    fechamento::TVendaRapida g = ParaGravar(v);
    const auto r = fechamento::VendaRapida_Gravar(shell::DMMaster->IBCTransaction_Venda, g);
    if (!r.Gravada)
        throw std::runtime_error(std::string(v.nome) + " was not saved");
    std::vector<fechamento::TNFCeItem> itens;
    const fechamento::TNFCeRapidoVenda n = ParaNFCe(v, r.Pedido, itens);
    dfe::TNFe nfe;
    if (!fechamento::FecharVendaRapido_NFCeMontar(shell::DMMaster->IBCTransaction_Venda, n, itens, v.parcelas,
                                                  std::to_string(++c.numero), nfe, perguntas))
        throw std::runtime_error(std::string(v.nome) + ": the document was not built");
    c.componente.NotasFiscais.Clear();
    c.componente.NotasFiscais.Add().NFe = nfe;
    c.componente.NotasFiscais.Assinar();
    if (v.rascunho.empty())
        v.rascunho = c.componente.NotasFiscais[0].XMLOriginal;
    return Recibo(c.componente.NotasFiscais[0].NFe).size();
}

void Camada(benchmark::State& st, Caixa* c, Venda* v)
{
    try {
        for (auto _ : st)
            benchmark::DoNotOptimize(PelaEstrada(*c, *v));
    } catch (const std::exception& e) {
        st.SkipWithError(e.what());
    }
}

// The bare work of the same sale: the save's statements and a commit, the builder's reads of the store and the
// customer, its write-back of each item's taxes by the item's key and a commit, the bare library's signature.
void Direto(benchmark::State& st, const std::string* arquivo, const Venda* v, xmlSecKeyPtr chave)
{
    using namespace Firebird;
    Bench_Direto(st, [&](ThrowStatusWrapper& status, IMaster* mestre) {
        IAttachment* anexo = Anexar(status, mestre, *arquivo);
        ITransaction* tr = anexo->startTransaction(&status, 0, nullptr);
        ITransaction* leitura = anexo->startTransaction(&status, sizeof kTpbLeitura, kTpbLeitura);
        TVendaRapidaDireta venda(status, anexo, tr);
        auto v10 = [](int n) { return "cast(? as varchar(" + std::to_string(n) + "))"; };
        ComandoDireto loja(status, anexo, leitura,
                           "select CNPJ, INSCR, RAZAO_SOCIAL, TELEFONE, CEP, ENDERECO, NUMERO, BAIRRO, COD_CIDA, "
                           "CIDADE, UF, OBSECF from LOJA01 where CODLOJA = " + v10(2));
        ComandoDireto cliente(status, anexo, leitura,
                              "select c.CodClie, c.Nome, c.Fantasia, c.Cgc, c.Cpf, c.Cod_Uf, cc.Uf, c.Cod_Cida, "
                              "cc2.nome_municipio as Cida, c.Cep, c.Bairro, c.Ende, c.Tele, c.Tele2, c.Tele3, "
                              "c.Obs7Vuzel as RegimeTributario from Clie01 c "
                              "left join Cad_Uf cc on cc.uf_cod_ibge = c.cod_uf "
                              "left join Cad_Cidade cc2 on cc2.municipio_cod_ibge = c.cod_cida "
                              "where c.CodClie = " + v10(6));
        ComandoDireto impostos(status, anexo, tr,
                               "update MOVI01 set CFOP = " + v10(5) + ", VL_BC = " + v10(20) + ", ALIQ_ICMS = " +
                                   v10(20) + ", VL_ICMS = " + v10(20) + ", VL_BC_ICMS_ST = 0, ALIQ_ST = 0, "
                                   "VL_ICMS_ST = 0, VL_BC_PIS_COFINS = " + v10(20) + ", ALIQ_PIS = " + v10(20) +
                                   ", VL_PIS = " + v10(20) + ", ALIQ_COFINS = " + v10(20) + ", VL_COFINS = " +
                                   v10(20) + " where PEDIDO = " + v10(10) + " and LOJA = '01' and TIPO = '1' "
                                   "and NROITEM = " + v10(6));
        const std::string chaveDoDia = core::Pedido_ChaveDoDia(shell::vCfg_LOJA, shell::vDataHoje);
        const std::string total = std::to_string(10 * v->itens);
        for (auto _ : st) {
            const std::string p = venda.Vender(status, tr, kDia, chaveDoDia, v->itens, "1", "10", total, v->direta);
            tr->commitRetaining(&status);
            loja.Textos(status, {"01"});
            loja.Linhas(status, leitura);
            cliente.Textos(status, {"000123"});
            cliente.Linhas(status, leitura);
            for (int i = 0; i < v->itens; ++i) {
                Executar(status, impostos, tr,
                         {"5102", "10", "18", "1.8", "10", "1.65", "0.17", "7.6", "0.76", p, std::to_string(i + 1)});
                if (impostos.cmd->getAffectedRecords(&status) != 1)
                    throw std::runtime_error("the item's row was not found");
            }
            tr->commitRetaining(&status);
            std::string assinado = AssinarDireto(v->rascunho, chave);
            benchmark::DoNotOptimize(assinado.data());
        }
        for (ComandoDireto* c : {&loja, &cliente, &impostos})
            c->Liberar(status);
        venda.Liberar(status);
        leitura->commit(&status);
        tr->commit(&status);
        anexo->detach(&status);
    });
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_Programa(argc, argv, "bench_dia", [](const char* pasta) {
        CertificadoA1Falso certificado(pasta, kSenha, "12345678000195", 90L * 86400, true);
        static std::string arquivo;
        arquivo = Bench_BancoCriar(pasta);
        Carregar(arquivo);
        shell::TConfigServer config;
        Bench_EstacaoLigar(config, pasta);
        shell::vLoja01_UF.at(1) = "SP";
        shell::vLojaPar_RegimeTributario.at(1) = 3;
        shell::vLojaMod_frmEncomendas = false;
        shell::vLojaPar_PixApiCC = "0009";
        shell::vPar_Venda_TipoComissao = 0;
        shell::vCfg_NFeWebServ_TpAmb = 1;
        Bench_Modulos modulos;

        Caixa caixa;
        Bench_NFCeConfigurar(caixa.componente.Configuracoes, certificado.Bytes(), kSenha);

        static Venda vendas[] = {Venda1(), Venda2()};
        // Once outside the timing: each sale's document valid by the schema, its totals agreeing, its receipt
        // made; the bare library's signature of its draft the same as the component's.
        xmlSecKeyPtr chave = Bench_ChaveDireta(certificado.Bytes(), kSenha);
        for (Venda& v : vendas) {
            const size_t recibo = PelaEstrada(caixa, v);
            caixa.componente.NotasFiscais.Validar();
            const std::string nota = dfe::NFe_TotaisConferir(caixa.componente.NotasFiscais[0].NFe);
            if (!nota.empty())
                throw std::runtime_error(std::string(v.nome) + ": the totals disagree: " + nota);
            const std::string& assinado = caixa.componente.NotasFiscais[0].XMLAssinado;
            if (Assinatura(AssinarDireto(v.rascunho, chave)) != Assinatura(assinado))
                throw std::runtime_error(std::string(v.nome) + ": the two signatures differ");
            std::printf("%s: NFC-e of %zu bytes valid by the schema, the two signatures byte-identical, a receipt "
                        "of %zu bytes\n",
                        v.nome, assinado.size(), recibo);
        }

        for (Venda& v : vendas) {
            benchmark::RegisterBenchmark((std::string("Dia/") + v.nome + "/PelaEstrada").c_str(), Camada, &caixa, &v)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark((std::string("Dia/") + v.nome + "/Direta").c_str(), Direto, &arquivo, &v,
                                         chave)
                ->Unit(benchmark::kMicrosecond);
        }
        RelatorComRazoes relator;
        benchmark::RunSpecifiedBenchmarks(&relator);
        std::printf("\nRatio to the bare work of the same sale (same program, same run):\n");
        for (const Venda& v : vendas)
            relator.Razao(std::string("Dia/") + v.nome + "/PelaEstrada", std::string("Dia/") + v.nome + "/Direta", 3);
        xmlSecKeyDestroy(chave);
        shell::vConfigServer = nullptr;
    });
}
