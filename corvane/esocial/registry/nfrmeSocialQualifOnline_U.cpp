#include "nfrmeSocialQualifOnline_U.h"

#include <stdexcept>
#include <utility>

#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

TfrmeSocialQualifOnline::TfrmeSocialQualifOnline(TnDMConexao& conexao, ITnPaginaWeb* pagina,
                                                 TnPedirCodigoFigura pedirCodigo, std::string endereco,
                                                 std::string enderecoSecundario)
    : conexao_(conexao),
      pagina_(pagina),
      pedirCodigo_(std::move(pedirCodigo)),
      endereco_(std::move(endereco)),
      enderecoSecundario_(enderecoSecundario.empty() ? endereco_ : std::move(enderecoSecundario)) {}

bool TfrmeSocialQualifOnline::Executar(const std::vector<TnPessoaQualif>& pessoas) {
  if (pessoas.empty()) throw std::runtime_error(kMsgSemPessoasQualif);
  pessoas_ = &pessoas;
  totalEtapas_ = CalcularTotalEtapas(static_cast<int>(pessoas.size()));
  while (enviados_ < static_cast<int>(pessoas.size()))
    if (!IniciarEtapa()) return false;
  Mostrar(kMsgQualificacaoConcluida);
  return true;
}

// A page-not-found answer tries the secondary address; the third in a row,
// or no connection at all, ends the run.
void TfrmeSocialQualifOnline::Navegar(const std::string& endereco) {
  const long status = pagina_ ? pagina_->Navegar(endereco) : kSemConexaoInternet;
  if (status == kSemConexaoInternet) {
    Mostrar(kMsgSemConexao);
    throw std::runtime_error(kMsgSemConexao);
  }
  if (status != kPaginaNaoEncontrada) {
    erro404_ = 0;
    return;
  }
  if (++erro404_ > 2) {
    Mostrar("Erro ao Carregar o siste " + endereco_);
    throw std::runtime_error(kMsgSitesComErro);
  }
  Navegar(enderecoSecundario_);
}

bool TfrmeSocialQualifOnline::Clicar(const char* id) {
  if (erro_) return false;
  std::optional<TnElementoPagina> e = pagina_->PorId(id);
  if (!e) return false;
  pagina_->Clicar(*e);
  pagina_->EsperarDocumento();
  return true;
}

void TfrmeSocialQualifOnline::ChecarSessao() {
  std::optional<TnElementoPagina> erro = pagina_->PorClasse("erro");
  if (erro && IguaisSemCaixa(ApararEspacos(erro->html), "Sessão expirada!")) {
    Mostrar("Sessão expirada");
    throw std::runtime_error("Erro sessão do site expirada " + endereco_);
  }
}

bool TfrmeSocialQualifOnline::IniciarEtapa() {
  erro_ = false;
  Mostrar("Por favor aguarde, carregando o site " + endereco_);
  if (pagina_) pagina_->LimparCookies();
  conv_.Lista().clear();
  Navegar(endereco_);
  Clicar("indexForm1:botaoConsultar");
  PreencherPessoas();
  if (!EnviarDados()) {
    std::optional<TnElementoPagina> erro = pagina_->PorClasse("erro");
    Mostrar(erro ? erro->texto : std::string());
    return true;
  }
  return PedirEValidarCodigo();
}

void TfrmeSocialQualifOnline::PreencherPessoas() {
  Mostrar("Por favor aguarde, preenchendo dados");
  ++etapa_;
  etapas_.push_back("Etapa da Qualificação " + std::to_string(etapa_) + " de " + std::to_string(totalEtapas_));
  inicioEtapa_ = enviados_;
  const int total = static_cast<int>(pessoas_->size());
  for (int n = 0; n < 10 && enviados_ < total && !erro_; ++n, ++enviados_) {
    const TnPessoaQualif& p = (*pessoas_)[static_cast<std::size_t>(enviados_)];
    Mostrar("Processando: " + std::to_string(p.codigoPessoa) + " - " + p.nome);
    ChecarSessao();
    const std::pair<const char*, std::string> campos[] = {
        {"nome", PrepararNome(p.nome)},
        {"dataNascimento", p.dataNasc ? p.dataNasc->ParaTextoBR() : std::string()},
        {"cpf", p.cpf},
        {"nis", p.pis}};
    for (const auto& [campo, valor] : campos)
      if (auto e = pagina_->PorNome(std::string("formQualificacaoCadastral:") + campo)) pagina_->DefinirValor(*e, valor);
    if (auto nome = pagina_->PorId("formQualificacaoCadastral:nome")) pagina_->DispararEvento(*nome, "onblur");
    Clicar("formQualificacaoCadastral:btAdicionar");
    if (auto erro = pagina_->PorClasse("erro"); erro && !erro->texto.empty())
      Mostrar(erro->texto + " " + std::to_string(p.codigoPessoa) + " - " + p.nome);
  }
}

bool TfrmeSocialQualifOnline::EnviarDados() {
  Mostrar("Por favor aguarde, enviando dados");
  if (!Clicar("formValidacao2:botaoValidar2")) erro_ = true;
  if (!erro_) Clicar("formValidacao2:botaoValidar2");
  return !erro_;
}

void TfrmeSocialQualifOnline::RecarregarFigura() {
  Mostrar("Por favor aguarde, recarregando imagem");
  pagina_->ExecutarScript("Captcha.reload('captcha_challenge');", "javascript");
}

// The picture shown until a code the page takes, or the person cancels.
bool TfrmeSocialQualifOnline::PedirEValidarCodigo() {
  for (;;) {
    std::optional<TnElementoPagina> figura;
    for (int tentativa = 0; tentativa <= 10 && !figura; ++tentativa) {
      if (tentativa > 0) Mostrar("Recarregando a Imagem, " + std::to_string(tentativa) + " de 10 Tentativas");
      for (const TnElementoPagina& img : pagina_->PorTag("img"))
        if (IguaisSemCaixa(img.id, "captcha_challenge")) figura = img;
    }
    if (!figura) {
      Mostrar("Ocorreu um erro ao carregar a Imagem!");
      return true;
    }
    const std::optional<std::string> codigo = pedirCodigo_(pagina_->Imagem(*figura));
    if (!codigo) {
      if (ConfirmarCancelamento()) return false;
      continue;
    }
    if (codigo->empty()) {
      Mostrar(kMsgDigiteCodigo);
      continue;
    }
    Mostrar("Por favor aguarde, validando a imagem");
    std::optional<TnElementoPagina> resposta = pagina_->PorNome("captcha_campo_resposta");
    if (!resposta) {
      Mostrar("Erro ao executar o JavaScript, a etapa " + std::to_string(etapa_) + " não será processada");
      return true;
    }
    pagina_->DefinirValor(*resposta, *codigo);
    Clicar("formValidacao:botaoValidar");
    if (auto erro = pagina_->PorClasse("erro"); erro && !erro->texto.empty()) {
      Mostrar("O texto " + *codigo + " não corresponde ao código gerado.");
      RecarregarFigura();
      continue;
    }
    GravarResultados();
    return true;
  }
}

bool TfrmeSocialQualifOnline::ConfirmarCancelamento() {
  return nMessageDlg("Confirma o cancelamento do processo da etapa " + std::to_string(etapa_) + " até a etapa " +
                         std::to_string(totalEtapas_) + " da Qualificação do eSocial?",
                     TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 0;
}

// The step's persons found by CPF and birth date; all of the step's rows, or
// none when one fails.
void TfrmeSocialQualifOnline::GravarResultados() {
  Mostrar("Por favor aguarde, gravando dados");
  conv_.ConverterHtml(pagina_->Documento());
  for (int n = 1; conv_.Lista().empty() && n <= 11; ++n) {
    if (n > 1) Mostrar("Por favor aguarde, tentando gravar os dados " + std::to_string(n - 1) + " de 10");
    pagina_->Aguardar(1);
    conv_.ConverterHtml(pagina_->Documento());
  }
  if (conv_.Lista().empty()) {
    Mostrar("Não foi possível gravar os dados gerados na etapa " + std::to_string(etapa_));
    return;
  }
  try {
    EmTransacao(conexao_, [&] {
      for (const TnQualificacao& q : conv_.Lista())
        for (int i = inicioEtapa_; i < enviados_; ++i) {
          const TnPessoaQualif& p = (*pessoas_)[static_cast<std::size_t>(i)];
          if (p.cpf != q.cpf || !p.dataNasc || p.dataNasc->ParaTextoBR() != q.dataNascimento || p.codigoPessoa <= 0)
            continue;
          TeSocialQualificacaoOnline r;
          r.codigo = p.codigoPessoa;
          r.PreencherDe(q);
          const TnAvaliacaoQualif a = AvaliarResultado(q);
          r.observacao = a.observacao;
          r.status = a.status;
          r.Gravar(conexao_, p.codigoTipoContrato == 2 ? TnCadastrosQualificacaoCadastral::Terceiro
                                                       : TnCadastrosQualificacaoCadastral::Pessoa);
        }
    });
  } catch (const std::exception&) {
    // The step's rows are rolled back; the run goes on with the next step.
  }
}

}  // namespace corvane
