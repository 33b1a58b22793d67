// The follow-up program's resend pass over 1,000 NFC-e left in contingency, against a tax authority on loopback that
// does not know them yet (217) and authorises each at once: the thread's pass on its own clone of the connection
// (the pending list, for each document the resolving query and the consultation with their status rows, the
// correction's reads, the new date and signature, the signed XML stored, the synchronous lot sent, the authorised
// result stored, each write committed by itself). Beside it the bare work of the same run: the same statements
// through the bare client interface, each write committed by itself; the signature of the same documents by the
// bare signature library; the same two queries and the lot posted by the bare HTTP client with the same
// certificate, the protocol read by the bare XML library. The waits of the pass (100 ms a document) are the
// clock's, not work: the program's clock here sleeps without waiting. The ratio is printed at the end.
#include "AssinaturaDireta.h"
#include "ComandoDireto.h"
#include "DocumentoDireto.h"
#include "EstacaoDeBench.h"
#include "NFCeDeBench.h"
#include "ProgramaDeBench.h"
#include "RelatorComRazoes.h"
#include "ServicosNFeDeBench.h"
#include "acompanhamento/uThread_NFContigencia.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "fakes/AutoridadeFiscalFalsa.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "nfe/uNFeServico.h"
#include "plataforma/dfe/NotasDeTeste.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/windows/Registro.h"
#include "shell/uLojaParametros.h"
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kNotas = 1000;
constexpr const char* kSenha = "senha-do-bench-reenvio";
// Per document: two status rows, the order read, three products read, the signed XML stored, the result stored;
// and the pending list once.
constexpr int kComandosPorNota = 8;

// The program's clock whose sleeps pass at once: the pass's pauses are not its work.
class RelogioSemEspera : public Relogio {
public:
    explicit RelogioSemEspera(Relogio& sistema) : m_sistema(sistema) {}
    TDateTime Agora() override { return m_sistema.Agora() + m_dormido / 86400000.0; }
    void Dormir(int ms) override { m_dormido += ms; }

private:
    Relogio& m_sistema;
    double m_dormido = 0;
};

struct Nota {
    std::string pedido, numero, assinado, rascunho;
};

struct Cenario {
    std::string arquivo;
    std::vector<Nota> notas;
    xmlSecKeyPtr chave = nullptr;
    EnvioDireto consulta, envio;
};

// The 1,000 documents pending again, as the tills left them: their rows without status or result.
void Pendentes(const Cenario& c)
{
    TIBCConnection con;
    esquema::Banco_Conectar(con, c.arquivo, {"SYSDBA", ""});
    con.ExecSQL("delete from NOTA01_STATUS");
    con.ExecSQL("delete from NOTA01");
    const std::string hoje = core::Sql_DataHoraTexto(Date()).substr(0, 10);
    TIBCQuery q(con);
    for (const Nota& n : c.notas) {
        q.SQL("insert into NOTA01 (PEDIDO, NUMERO, MODELO, DATA, HORA, XML) values (:PEDIDO, :NUMERO, '65', '" + hoje +
              "', '08:00:00', :XML)");
        q.ParamByName("PEDIDO").AsString(n.pedido);
        q.ParamByName("NUMERO").AsString(n.numero);
        q.ParamByName("XML").AsMemo(n.assinado);
        q.ExecSQL();
    }
    con.Disconnect();
}

std::string Resolvidas(const Cenario& c)
{
    TIBCConnection con;
    esquema::Banco_Conectar(con, c.arquivo, {"SYSDBA", ""});
    std::string n;
    {
        TIBCQuery q(con);
        q.SQL("select count(*) from NOTA01 where XMLDEST containing '<cStat>100</cStat>'");
        q.Open();
        n = q.Fields(0).AsString();
        q.Close();
    }
    con.Disconnect();
    return n;
}

void Camada(benchmark::State& st, Cenario* c)
{
    for (auto _ : st) {
        st.PauseTiming();
        Pendentes(*c);
        auto thread = std::make_unique<acompanhamento::TThread_NFContigencia>();
        thread->Recursos_Criar();
        st.ResumeTiming();
        thread->Contingencia_Reenviar();
        st.PauseTiming();
        thread.reset();
        if (Resolvidas(*c) != std::to_string(kNotas))
            st.SkipWithError("the layer's pass did not authorise every document");
        st.ResumeTiming();
    }
}

// ---- the bare side

// Binds the values in order: a blob parameter gets a blob of its own, any other a VARCHAR of the statement.
void Ligar(Firebird::ThrowStatusWrapper& s, Firebird::IAttachment* a, Firebird::ITransaction* tr, ComandoDireto& c,
           const std::vector<std::string>& valores)
{
    for (unsigned i = 0; i < valores.size(); ++i) {
        unsigned char* p = c.msgEntrada.data() + c.entrada->getOffset(&s, i);
        std::memset(c.msgEntrada.data() + c.entrada->getNullOffset(&s, i), 0, sizeof(int16_t));
        if (c.entrada->getType(&s, i) == SQL_BLOB) {
            ISC_QUAD id;
            Firebird::IBlob* b = a->createBlob(&s, tr, &id, 0, nullptr);
            for (size_t k = 0; k < valores[i].size(); k += 32000)
                b->putSegment(&s, unsigned(std::min<size_t>(32000, valores[i].size() - k)), valores[i].data() + k);
            b->close(&s);
            std::memcpy(p, &id, sizeof id);
        } else {
            const uint16_t n = uint16_t(valores[i].size());
            std::memcpy(p, &n, sizeof n);
            std::memcpy(p + sizeof n, valores[i].data(), n);
        }
    }
}

// Field i of the fetched row as text (a blob read whole).
std::string Campo(Firebird::ThrowStatusWrapper& s, Firebird::IAttachment* a, Firebird::ITransaction* tr,
                  ComandoDireto& c, unsigned i)
{
    const unsigned char* p = c.msgSaida.data() + c.saida->getOffset(&s, i);
    if (*reinterpret_cast<const int16_t*>(c.msgSaida.data() + c.saida->getNullOffset(&s, i)))
        return "";
    switch (c.saida->getType(&s, i)) {
    case SQL_VARYING: {
        uint16_t n;
        std::memcpy(&n, p, sizeof n);
        return std::string(reinterpret_cast<const char*>(p + sizeof n), n);
    }
    case SQL_TEXT: return std::string(reinterpret_cast<const char*>(p), c.saida->getLength(&s, i));
    case SQL_BLOB: {
        ISC_QUAD id;
        std::memcpy(&id, p, sizeof id);
        Firebird::IBlob* b = a->openBlob(&s, tr, &id, 0, nullptr);
        std::string r;
        char buf[32768];
        unsigned lidos = 0;
        for (;;) {
            const int rc = b->getSegment(&s, sizeof buf, buf, &lidos);
            if (rc != Firebird::IStatus::RESULT_OK && rc != Firebird::IStatus::RESULT_SEGMENT)
                break;
            r.append(buf, lidos);
        }
        b->close(&s);
        return r;
    }
    default: return "";
    }
}

// The consultation of a key posted as the component posts it; the answer's body.
std::string ConsultarDireto(const EnvioDireto& e, const std::string& chave)
{
    const std::string ns = "http://www.portalfiscal.inf.br/nfe/wsdl/NFeConsultaProtocolo4";
    const std::string corpo =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap12:Envelope xmlns:soap12=\"http://www.w3.org/2003/05/"
        "soap-envelope\"><soap12:Body><nfeDadosMsg xmlns=\"" + ns + "\"><consSitNFe xmlns=\"http://"
        "www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb><xServ>CONSULTAR</xServ><chNFe>" + chave +
        "</chNFe></consSitNFe></nfeDadosMsg></soap12:Body></soap12:Envelope>";
    return PostarDireto(e, ns + "/nfeConsultaNF", corpo);
}

std::string Entre(const std::string& texto, const std::string& abre, const std::string& fecha)
{
    const size_t i = texto.find(abre);
    if (i == std::string::npos)
        return "";
    const size_t f = texto.find(fecha, i + abre.size());
    return f == std::string::npos ? "" : texto.substr(i + abre.size(), f - i - abre.size());
}

void Direto(benchmark::State& st, Cenario* c)
{
    Bench_Direto(st, [&](Firebird::ThrowStatusWrapper& s, Firebird::IMaster* mestre) {
        using namespace Firebird;
        for (auto _ : st) {
            st.PauseTiming();
            Pendentes(*c);
            IAttachment* a = Anexar(s, mestre, c->arquivo);
            st.ResumeTiming();
            auto v = [](int n) { return "cast(? as varchar(" + std::to_string(n) + "))"; };
            ITransaction* leitura = a->startTransaction(&s, sizeof kTpbLeitura, kTpbLeitura);
            ComandoDireto lista(
                s, a, leitura,
                "Select p.pedido, p.pedidoimp, n.numero, p.nfe_chave, n.data, n.hora, n.xml, n.xmldest, n.xmlstatus "
                "from pedi01 p inner join nota01 n on n.pedido=p.pedido where (1=1) and (n.data>=" + v(10) +
                    ") and (p.loja=" + v(2) + ") and (p.pedidoimp in ('55', '65')) and (n.motivo is null) and "
                    "(n.xml is not null) and (n.xmldest is null) and (n.xmlstatus is null or substring(n.xmlstatus "
                    "from 1 for 3) not between '201' and '635' or substring(n.xmlstatus from 1 for 4) in ('204 ', "
                    "'302 ')) order by LPad(n.numero, 9, '0'), n.data, n.hora, n.pedido");
            ComandoDireto status(s, a, leitura,
                                 "update or insert into Nota01_Status (Pedido, Numero, Modelo, IdStatus, Descricao, "
                                 "DataHora, CodUsr) values (" + v(10) + ", " + v(6) + ", '65', " + v(5) + ", " +
                                     v(150) + ", " + v(24) + ", 5) matching (Pedido, Numero, Modelo, IdStatus)");
            ComandoDireto pedido(s, a, leitura,
                                 "Select p.Pedido, p.Tipo, p.CodArea, p.CodForn, p.Condicao from Pedi01 p where "
                                 "(p.Pedido=" + v(10) + ")");
            ComandoDireto produto(s, a, leitura,
                                  "select pr.Codprod, pr.NCM, prn.Cest as lkProd01Ncm_Cest from Prod01 pr left join "
                                  "prod01_ncm prn on (prn.Ncm=pr.Ncm) where (pr.Codprod=" + v(5) + ")");
            ComandoDireto xml(s, a, leitura,
                              "update or insert into Nota01 (Pedido, Numero, Modelo, Data, Hora, Xml) values (" +
                                  v(10) + ", " + v(6) + ", '65', " + v(10) + ", " + v(8) +
                                  ", ?) matching (Pedido, Numero)");
            ComandoDireto resultado(s, a, leitura,
                                    "update or insert into Nota01 (Pedido, Numero, Data, Hora, XmlDest, XmlStatus) "
                                    "values (" + v(10) + ", " + v(6) + ", " + v(10) + ", " + v(8) + ", ?, " + v(120) +
                                        ") matching (Pedido, Numero)");
            struct Pendente {
                std::string pedido, numero, xml;
            };
            std::vector<Pendente> pendentes;
            lista.Textos(s, {core::Sql_DataHoraTexto(Date() - 60).substr(0, 10), "01"});
            {
                IResultSet* rs = lista.cmd->openCursor(&s, leitura, lista.entrada, lista.msgEntrada.data(),
                                                       lista.saida, 0);
                while (rs->fetchNext(&s, lista.msgSaida.data()) == IStatus::RESULT_OK)
                    pendentes.push_back({Campo(s, a, leitura, lista, 0), Campo(s, a, leitura, lista, 2),
                                         Campo(s, a, leitura, lista, 6)});
                rs->close(&s);
            }
            leitura->commit(&s);
            const std::string hoje = core::Sql_DataHoraTexto(Date()).substr(0, 10);
            auto escrever = [&](ComandoDireto& cmd, const std::vector<std::string>& valores) {
                ITransaction* tr = a->startTransaction(&s, sizeof kTpbEscrita, kTpbEscrita);
                Ligar(s, a, tr, cmd, valores);
                cmd.cmd->execute(&s, tr, cmd.entrada, cmd.msgEntrada.data(), cmd.saida, cmd.msgSaida.data());
                tr->commit(&s);
            };
            auto ler = [&](ComandoDireto& cmd, const std::vector<std::string>& valores) {
                ITransaction* tr = a->startTransaction(&s, sizeof kTpbLeitura, kTpbLeitura);
                cmd.Textos(s, valores);
                cmd.Linhas(s, tr);
                tr->commit(&s);
            };
            for (size_t i = 0; i < pendentes.size(); ++i) {
                const Pendente& p = pendentes[i];
                const Nota& n = c->notas[i];
                const std::string chave = Entre(p.xml, "Id=\"NFe", "\"");
                for (int k = 0; k < 2; ++k) {
                    const std::string r = ConsultarDireto(c->consulta, chave);
                    escrever(status, {p.pedido, p.numero, Entre(r, "<cStat>", "</cStat>"),
                                      Entre(r, "<xMotivo>", "</xMotivo>"), core::Sql_DataHoraTexto(Now())});
                }
                ler(pedido, {p.pedido});
                for (const char* cod : {"A1001", "A1002", "A1003"})
                    ler(produto, {cod});
                const std::string assinado = AssinarDireto(n.rascunho, c->chave);
                const std::string hora = core::Sql_DataHoraTexto(Now()).substr(11, 8);
                escrever(xml, {p.pedido, p.numero, hoje, hora, assinado});
                std::string motivo;
                const std::string proc =
                    ProtocoloDireto(assinado, EnviarLoteDireto(c->envio, n.numero, assinado), motivo);
                escrever(resultado, {p.pedido, p.numero, hoje, hora, proc, motivo.substr(0, 120)});
            }
            for (ComandoDireto* cmd : {&lista, &status, &pedido, &produto, &xml, &resultado})
                cmd->Liberar(s);
            st.PauseTiming();
            a->detach(&s);
            if (pendentes.size() != size_t(kNotas) || Resolvidas(*c) != std::to_string(kNotas))
                st.SkipWithError("the bare pass did not authorise every document");
            st.ResumeTiming();
        }
    });
}

} // namespace

int main(int argc, char** argv)
{
    return Bench_Programa(argc, argv, "bench_reenvio_contingencia", [](const char* pasta) {
        Cenario c;
        c.arquivo = Bench_BancoCriar(pasta);
        Bench_SemEscritaForcada(c.arquivo);
        shell::TConfigServer config;
        Bench_EstacaoLigar(config, pasta);
        shell::vCfg_Caixa_Num = 0;
        shell::vCfg_NFCe = true;
        auto modulos = std::make_unique<Bench_Modulos>();
        CertificadoA1Falso certificado(pasta, kSenha, "12345678000195", 90L * 86400, true);
        Bench_NFCeCadastros(modulos->dm->IBServer);
        {
            TIBCQuery q(modulos->dm->IBServer);
            q.SQL("update LOJA01 set NFECERT_ARQUIVO = :PFX where CODLOJA = '01'");
            q.ParamByName("PFX").AsBlob(certificado.Bytes());
            q.ExecSQL();
            for (const char* cod : {"A1001", "A1002", "A1003"})
                modulos->dm->IBServer.ExecSQL(std::string("insert into PROD01 (CODPROD, DESCR, NCM) values ('") + cod +
                                              "', 'PRODUTO', '30049099')");
        }
        shell::vLoja01_CNPJ[1] = "12345678000195";
        shell::vLoja01_UF[1] = "SP";
        shell::vLojaPar_NFeCert_Senha[1] = kSenha;
        shell::vLojaPar_NFCeIdToken[1] = "000001";
        shell::vLojaPar_NFCeToken[1] = "CSC-DO-BENCH";
        nfe::vNFe_Brivalto = true;
        nfe::NFeMensagens_Definir(nfe::NFeMensagens_Log([](const std::string&, const std::string&) {}));

        AutoridadeFiscalFalsa autoridade;
        autoridade.ResponderConsulta(217);
        autoridade.ResponderAutorizacao(100);
        Bench_ServicosNFe(autoridade, pasta);
        c.consulta = {autoridade.Url(AutoridadeFiscalFalsa::cConsulta), certificado.Bytes(), kSenha,
                      autoridade.Certificado()};
        c.envio = {autoridade.Url(AutoridadeFiscalFalsa::cAutorizacao), certificado.Bytes(), kSenha,
                   autoridade.Certificado()};

        // The 1,000 documents as the tills signed them ten minutes ago, and the same unsigned for the bare library.
        RelogioSemEspera relogio(Relogio::Atual());
        Relogio::Definir(&relogio);
        {
            nfe::TNFeServico servico;
            nfe::TAcbr_NFe componentes(nullptr);
            if (!servico.NF_Ini(nullptr, componentes.fACBrNFe, componentes.fDANFe, componentes.fPrinter,
                                componentes.fDanfeNFCe, componentes.fDanfeNFCeForte, "01", nfe::docNFCe, true, true))
                throw std::runtime_error("the component was not prepared for the store");
            auto& notas = componentes.fACBrNFe->NotasFiscais;
            for (int i = 0; i < kNotas; ++i) {
                Nota n;
                std::string numero = std::to_string(1000 + i);
                n.numero = std::string(6 - numero.size(), '0') + numero;
                n.pedido = "00000" + std::to_string(10000 + i);
                modulos->dm->IBServer.ExecSQL("insert into PEDI01 (PEDIDO, TIPO, LOJA, PEDIDOIMP) values ('" +
                                              n.pedido + "', 'V', '01', '65')");
                dfe::TNFe nfe = NotaDeTeste_NFCe(3);
                nfe.ide.nNF = 1000 + i;
                nfe.ide.cNF = 20000000 + i;
                nfe.ide.dhEmi = Now() - EncodeTime(0, 10, 0, 0);
                notas.Clear();
                notas.Add().NFe = nfe;
                notas.GerarNFe();
                notas.Assinar();
                n.assinado = notas[0].XMLAssinado;
                const size_t a = n.assinado.find("<Signature ");
                const size_t f = n.assinado.find("</Signature>");
                n.rascunho = n.assinado.substr(0, a) + n.assinado.substr(f + 12);
                c.notas.push_back(std::move(n));
            }
        }
        acompanhamento::TNFContigenciaPrograma programa;
        programa.Conexao = &modulos->dm->IBServer;
        acompanhamento::NFContigencia_ProgramaDefinir(programa);
        c.chave = Bench_ChaveDireta(certificado.Bytes(), kSenha);

        benchmark::RegisterBenchmark("ReenvioContingencia1000/Passagem", Camada, &c)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(2)
            ->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark("ReenvioContingencia1000/Direta", Direto, &c)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(2)
            ->ReportAggregatesOnly(true);
        RelatorComRazoes relator;
        benchmark::RunSpecifiedBenchmarks(&relator);
        std::printf("\nRatio to the bare client interface, signature library and HTTP client (same program, same run):\n");
        relator.Razao("ReenvioContingencia1000/Passagem/iterations:1/repeats:2",
                      "ReenvioContingencia1000/Direta/iterations:1/repeats:2", 1.5,
                      kNotas * kComandosPorNota + 1);
        xmlSecKeyDestroy(c.chave);
        Relogio::Definir(nullptr);
        acompanhamento::NFContigencia_ProgramaDefinir({});
        nfe::NFeMensagens_Definir(nullptr);
        modulos.reset();
    });
}
