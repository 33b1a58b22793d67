#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaMensagens.h"
#include "plataforma/vcl/ModalTeste.h"
#include <gtest/gtest.h>

using namespace core;

namespace {

const char* NomeDaResposta(TMyButtons b)
{
    switch (b) {
    case tmbSim: return "tmbSim";
    case tmbNao: return "tmbNao";
    case tmbOk: return "tmbOk";
    case tmbCancel: return "tmbCancel";
    case tmbAbort: return "tmbAbort";
    default: return "tmbNaoDefinido";
    }
}

// The block as the station has it, not only as the flag says.
bool Bloqueada() { return vEntradaBloqueada || (Application && Application->EntradaBloqueada()); }

} // namespace

GravadorMensagens::GravadorMensagens() : m_anterior(GanchoMensagens())
{
    auto& g = GanchoMensagens();
    g.Dialogo = [this](TfrmMensagens& f) { Dialogo(f); };
    g.CaixaDoSistema = [this](const std::string& t, const std::string& ti, int fl) { return Sistema(t, ti, fl); };
    g.Arquivo = [this](TOpenDialog& d, bool s) { return DialogoArquivo(d, s); };
}

GravadorMensagens::~GravadorMensagens()
{
    GanchoMensagens() = m_anterior;
    for (TMyButtons r : m_respostas)
        ADD_FAILURE() << "Resposta do roteiro não usada: " << NomeDaResposta(r);
    for (int r : m_respostasSistema)
        ADD_FAILURE() << "Resposta de caixa do sistema não usada: " << r;
    for (const auto& e : m_escolhas)
        ADD_FAILURE() << "Escolha de arquivo não usada: " << e.value_or("(cancelar)");
}

GravadorMensagens& GravadorMensagens::Responder(TMyButtons resposta)
{
    m_respostas.push_back(resposta);
    return *this;
}

GravadorMensagens& GravadorMensagens::AoExibir(std::function<void(const Caixa&)> acao)
{
    m_aoExibir = std::move(acao);
    return *this;
}

GravadorMensagens& GravadorMensagens::ResponderSistema(int id)
{
    m_respostasSistema.push_back(id);
    return *this;
}

GravadorMensagens& GravadorMensagens::EscolherArquivo(const std::string& caminho)
{
    m_escolhas.emplace_back(caminho);
    return *this;
}

GravadorMensagens& GravadorMensagens::CancelarArquivo()
{
    m_escolhas.emplace_back(std::nullopt);
    return *this;
}

std::vector<std::string> GravadorMensagens::Textos() const
{
    std::vector<std::string> r;
    for (const auto& c : m_caixas)
        r.push_back(c.texto);
    return r;
}

const GravadorMensagens::Caixa& GravadorMensagens::Ultima() const
{
    if (m_caixas.empty()) {
        ADD_FAILURE() << "Nenhuma mensagem foi exibida";
        throw EModalTeste("Nenhuma mensagem foi exibida");
    }
    return m_caixas.back();
}

void GravadorMensagens::Esquecer()
{
    m_caixas.clear();
    m_sistema.clear();
    m_arquivos.clear();
}

void GravadorMensagens::Falhar(const std::string& motivo)
{
    // Loud twice: the code under test may swallow the exception, the gtest failure stays.
    ADD_FAILURE() << motivo;
    throw EModalTeste(motivo);
}

void GravadorMensagens::Dialogo(TfrmMensagens& f)
{
    Caixa c;
    c.tipo = f.Tipo();
    c.texto = f.Texto();
    c.largura = f.Width();
    c.altura = f.Height();
    c.padrao = f.vDefaultButton;
    c.html = f.ExibeHtml();
    c.bloqueada = Bloqueada();
    const auto visiveis = f.BotoesVisiveis();
    for (TButton* b : visiveis)
        c.botoes.push_back(b->Caption());
    m_caixas.push_back(c);
    if (m_aoExibir)
        m_aoExibir(m_caixas.back());
    Caixa& gravada = m_caixas.back();

    TMyButtons r;
    if (!m_respostas.empty()) {
        r = m_respostas.front();
        m_respostas.pop_front();
    } else if (visiveis.size() == 1 && visiveis.front() == f.btnOK) {
        r = tmbOk;
    } else {
        Falhar("Mensagem sem resposta no roteiro do teste: \"" + c.texto + "\"");
    }
    gravada.resposta = r;
    if (r == tmbNaoDefinido) {
        f.Close();
        gravada.resposta = tmbCancel;
        return;
    }
    TButton* b = f.Botao(r);
    if (!b || !b->Visible())
        Falhar(std::string("A mensagem não mostra o botão ") + NomeDaResposta(r) + ": \"" + c.texto + "\"");
    ModalTeste::Clicar(*b);
}

int GravadorMensagens::Sistema(const std::string& texto, const std::string& titulo, int flags)
{
    m_sistema.push_back({texto, titulo, flags, Bloqueada(), 0});
    int r;
    if (!m_respostasSistema.empty()) {
        r = m_respostasSistema.front();
        m_respostasSistema.pop_front();
    } else if ((flags & 0xF) == MB_OK) {
        r = IDOK;
    } else {
        Falhar("Caixa do sistema sem resposta no roteiro do teste: \"" + texto + "\"");
    }
    m_sistema.back().resposta = r;
    return r;
}

bool GravadorMensagens::DialogoArquivo(TOpenDialog& d, bool salvar)
{
    Arquivo a;
    a.salvar = salvar;
    a.filtro = d.Filter();
    a.indiceFiltro = d.FilterIndex();
    a.pasta = d.InitialDir();
    a.arquivo = d.FileName();
    a.opcoes = d.Options();
    a.bloqueada = Bloqueada();
    m_arquivos.push_back(a);
    if (m_escolhas.empty())
        Falhar(std::string("Diálogo de ") + (salvar ? "salvar" : "abrir") +
               " arquivo sem escolha no roteiro do teste");
    auto e = m_escolhas.front();
    m_escolhas.pop_front();
    m_arquivos.back().escolhido = e;
    if (!e)
        return false;
    d.FileName(*e);
    return true;
}
