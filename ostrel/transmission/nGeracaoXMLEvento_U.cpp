/*
 * Turns scheduled transactions into stored, signed event XML, batch by batch. Processar prepares
 * the XML controller and its certificate once per run, loads the pending rows into a general
 * cursor and consumes it through ProcessarLote. That method has MontarLote copy the next run of
 * compatible rows, preloads their data, and lets ProcessarLinha queue each row's writes in FBlock.
 * The writes reach the database together at the end of the batch, so a batch is committed or
 * rolled back as a whole. FLocalAtual carries the current stage through all of this, so that a
 * failure message can name it.
 */
#include "nGeracaoXMLEvento_U.h"

#include <array>
#include <fstream>
#include <stdexcept>

#include "nSqlGeracaoXMLEvento_U.h"
#include "platform/bookkeeping/nCarregarCursoresEventos_U.h"
#include "platform/bookkeeping/nCertificadoDigital_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nEscritorReinfBase_U.h"
#include "platform/bookkeeping/nListaeSocialOcorrencias_U.h"
#include "platform/bookkeeping/nSqleSocialEventosLote_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPastaTemporaria_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

namespace {

// These names complete the sentence built by MensagemErroEtapa, so their wording ends up in the
// stored occurrences and in the exception that ends the step.
constexpr const char* kLocalGerarXMLEvento = "Gerar XML Evento";
constexpr const char* kLocalAssinarXMLEvento = "Assinar XML Evento";
constexpr const char* kLocalValidarXMLEvento = "Validar XML Evento";
constexpr const char* kLocalAtualizarTransacao = "Atualizar Transação";
constexpr const char* kLocalAtualizarXMLTransacao = "Atualizar XML Transação";

// For other events the competence is ignored when rows are grouped.
bool EventoPorCompetenciaXML(const std::string& evento) { return evento == "S-1200" || evento == "S-1210"; }

// The competence as a comparable text ("" for null).
std::string CompetenciaDaLinhaXML(const TnClientDataSet& ds) {
  // Rows with a null competence compare equal, so consecutive ones can share a batch.
  const TnValor v = ds.FieldByName("COMPET").Valor();
  return v.EhNulo() ? std::string() : v.ComoString();
}

}  // namespace

std::string MensagemErroEtapa(const std::string& local, const std::string& erro) {
  return "Ocorreu um erro ao " + local + ". Erro: " + erro + ".";
}

std::unique_ptr<TnControleXMLBase> CriarControleXMLPasso(int codigoEmpresa, int escrituracao) {
  std::unique_ptr<TnControleXMLBase> controle;
  if (escrituracao == kEscrituracaoReinf) {
    TnESocial& esocial = eSocialRuv();
    // A company without a configuration passes an empty version, for which NomeVersaoReinf gives
    // the current layout.
    controle = std::make_unique<TnControleXMLEFDReinf>(NomeVersaoReinf(
        esocial.TemCFGEmpresa(codigoEmpresa) ? esocial.PegarCFGEmpresa(codigoEmpresa).versaoLeiauteReinf : ""));
  } else {
    const TnCFGEmpresa& cfg = eSocialRuv().PegarCFGEmpresa(codigoEmpresa);
    controle = std::make_unique<TnControleXMLeSocial>(NomeVersaoLeiaute(cfg.versaoLeiauteESocial));
  }
  controle->SetCodigoEmpresa(codigoEmpresa);
  return controle;
}

std::array<std::string, 3> LerCertificadoPasso(int codigoEmpresa, const std::string& evento) {
  TnControleCertificadoDigital certificado(TnContextoHost::Atual().Conexao());
  certificado.SetCodigoEmpresa(codigoEmpresa);
  certificado.SetNomeEvento(evento);
  std::array<std::string, 3> valores;
  // The order matters: CarregarCertificadoPasso hands positions 0, 1 and 2 to SetDadosCertificado
  // as serial, file path and password.
  const TnTipoInfoCertificado tipos[3] = {TnTipoInfoCertificado::Serial, TnTipoInfoCertificado::Caminho,
                                          TnTipoInfoCertificado::Senha};
  for (int i = 0; i < 3; ++i) {
    certificado.SetTipoInformacao(static_cast<int>(tipos[i]));
    valores[i] = certificado.PegarInfoCertificado();
  }
  return valores;
}

void CarregarCertificadoPasso(TnControleXMLBase& controle, int codigoEmpresa, int escrituracao) {
  std::array<std::string, 3> valores =
      LerCertificadoPasso(codigoEmpresa, escrituracao == kEscrituracaoReinf ? "R-1000" : "S-1000");
  controle.SetDadosCertificado(std::move(valores[0]), std::move(valores[1]), std::move(valores[2]));
}

TnGeracaoXMLEvento::TnGeracaoXMLEvento() = default;
TnGeracaoXMLEvento::~TnGeracaoXMLEvento() = default;

std::filesystem::path TnGeracaoXMLEvento::PastaDiagnostico() {
  return PastaTemporariaAtual() / "XML ESOCIAL";
}

void TnGeracaoXMLEvento::Processar() {
  TnUtilitarioPadraoTransmissaoEventos::Processar();
  FListaOcorrencias = std::make_unique<TnListaeSocialOcorrencias>();
  FListaOcorrencias->SetCodigoEmpresa(CodigoEmpresa());
  tamanhosLotes_.clear();
  FXMLControle = CriarControleXMLPasso(CodigoEmpresa(), Escrituracao());
  // A company with no certificate gets past this call; the failure appears later, when AssinarXML
  // runs, and is recorded transaction by transaction.
  CarregarCertificadoPasso(*FXMLControle, CodigoEmpresa(), Escrituracao());
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  // Rows beyond the limit keep their scheduled status and still have no XML, so a later run
  // selects them again.
  FCursorTransacaoGeral =
      ExecutarSQL(conexao, TnSqlGeracaoXMLEvento::PegarSqlGeracaoXMLEvento(),
                  ParametrosExecucao(),
                  GetModoDiagnostico() ? -1 : kMaximoLinhasGeracaoXML);
  // The cursor is released on failure too. Batches committed before the failing one stay stored.
  try {
    FCursorTransacaoGeral->First();
    while (!FCursorTransacaoGeral->Eof()) ProcessarLote();
  } catch (...) {
    FCursorTransacaoGeral.reset();
    throw;
  }
  FCursorTransacaoGeral.reset();
}

// Takes consecutive rows from the general cursor, which must not be at its end, and leaves it on
// the first row of the next batch. At least one row is copied per call, which is what makes the
// loop in Processar finish. With 60 rows of S-2200 followed by 3 of S-2230 the batches are 50, 10
// and 3.
void TnGeracaoXMLEvento::MontarLote() {
  TnClientDataSet& geral = *FCursorTransacaoGeral;
  if (!FCursorTransacaoPorEvento) {
    FCursorTransacaoPorEvento = std::make_unique<TnClientDataSet>();
    // The batch has the general cursor's fields in the same order, because AdicionarLinha receives
    // the row's values as a plain list.
    for (const TnCampoDef& def : geral.DefinicoesCampos()) FCursorTransacaoPorEvento->AdicionarCampo(def.nome, def.tipo);
    FCursorTransacaoPorEvento->CreateDataSet();
  }
  TnClientDataSet& lote = *FCursorTransacaoPorEvento;
  lote.EsvaziarLinhas();
  const std::string evento = geral.FieldByName("EVENTO").Valor().ComoString();
  const std::string competencia = CompetenciaDaLinhaXML(geral);
  while (!geral.Eof()) {
    lote.AdicionarLinha(geral.ValoresLinha());
    geral.Next();
    // The end of the cursor is tested before the next row's fields are read below.
    if (static_cast<std::size_t>(lote.RecordCount()) >= kMaximoTransacoesLoteXML || geral.Eof()) break;
    if (geral.FieldByName("EVENTO").Valor().ComoString() != evento) break;
    if (EventoPorCompetenciaXML(evento) && CompetenciaDaLinhaXML(geral) != competencia) break;
  }
  lote.First();
  tamanhosLotes_.push_back(static_cast<std::size_t>(lote.RecordCount()));
}

void TnGeracaoXMLEvento::ProcessarLote() {
  MontarLote();
  // The layer's preloader serves one batch at a time.
  FCarregador.reset();
  FCarregador = std::make_unique<TneSocialCarregarCursoresEventos>();
  // Drops the preloader on every way out of the method, exceptions included, after the rows that
  // use its data have been processed.
  struct TnFimCarregador {
    std::unique_ptr<TneSocialCarregarCursoresEventos>& c;
    ~TnFimCarregador() { c.reset(); }
  } fimCarregador{FCarregador};
  FCarregador->MontarFiltros(*FCursorTransacaoPorEvento, false);
  FCarregador->Processar();

  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  FBlock = std::make_unique<TConvBlockCommand>(conexao);
  FBlock->LimparCommands();
  // Preloading is done before this point, so its failures leave with their own message and no
  // transaction to undo.
  conexao.StartTransaction(1);
  try {
    TnClientDataSet& lote = *FCursorTransacaoPorEvento;
    for (lote.First(); !lote.Eof(); lote.Next()) ProcessarLinha();
    // ProcessarLinha handles generation, signing and validation failures itself; from here an
    // error concerns the batch's writes and is reported under this stage.
    FLocalAtual = kLocalAtualizarXMLTransacao;
    FBlock->ExecutarTodos();
    conexao.Commit(1);
  } catch (const std::exception& e) {
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    FBlock.reset();
    throw std::runtime_error(MensagemErroEtapa(FLocalAtual, e.what()));
  }
  FBlock.reset();
}

void TnGeracaoXMLEvento::ProcessarLinha() {
  const TnClientDataSet& lote = *FCursorTransacaoPorEvento;
  FCodigoeSocialTransacao = lote.FieldByName("CODIGOESOCIALTRANSACAO").Valor().ComoInt64();
  FListaOcorrencias->SetCodigoTransacao(FCodigoeSocialTransacao);
  FEvento = lote.FieldByName("EVENTO").Valor().ComoString();
  const TnValor operacao = lote.FieldByName("OPERACAO").Valor();
  // A transaction without an operation is treated as an inclusion.
  FOperacao = operacao.EhNulo() ? kOperacaoInclusao : operacao.ComoInteger();
  FStatus = kStatusAgendada;
  FMensagemErro.clear();
  FLocalAtual.clear();
  if (Escrituracao() != kEscrituracaoReinf) {
    // The cast below relies on CriarControleXMLPasso, which builds a TnControleXMLeSocial for any
    // bookkeeping other than EFD-Reinf.
    const TnValor versao = lote.FieldByName("VERSAOLEIAUTEESOCIAL").Valor();
    if (!versao.EhNulo() && versao.ComoInteger() != 0)
      static_cast<TnControleXMLeSocial&>(*FXMLControle)
          .SetVersaoLeiaute(NomeVersaoLeiaute(VersaoLeiauteDeValor(versao.ComoInteger())));
  }
  // What is stored: the signed text of this transaction, never one left
  // from an earlier row.
  std::string assinado;
  try {
    FLocalAtual = kLocalGerarXMLEvento;
    const std::string xml = FXMLControle->GerarXML(FCodigoeSocialTransacao, FEvento, FOperacao, {}, {}, false);
    // Dumped before the empty check, so an event that came out empty still leaves its file.
    if (GetModoDiagnostico()) GravarDiagnostico(xml);
    if (xml.empty()) throw std::runtime_error(kMsgXMLEventoVazio);
    FLocalAtual = kLocalAssinarXMLEvento;
    FXMLControle->AssinarXML(FEvento);
    FLocalAtual = kLocalValidarXMLEvento;
    FXMLControle->Validar();
    // Assigned last: a text that was signed but failed validation is not stored.
    assinado = FXMLControle->XMLAssinado();
  } catch (const std::exception& e) {
    FStatus = kStatusPendenteCadastros;
    FMensagemErro = MensagemErroEtapa(FLocalAtual, e.what());
    // The delete is queued ahead of the insert, so a transaction that fails again ends with one
    // occurrence, the latest.
    FListaOcorrencias->MontarSqlExcluirOcorrencias(*FBlock);
    FListaOcorrencias->MontarSqlInserirOcorrenciaErro(*FBlock, FMensagemErro);
  }
  FLocalAtual = kLocalAtualizarTransacao;
  // On success this writes the scheduled status again; it is the stored XML that takes the
  // transaction out of the next run's selection.
  TnSqleSocialEventosLote::EnfileirarUpdateStatusIDEvento(*FBlock, CodigoEmpresa(), FCodigoeSocialTransacao, FStatus);
  FLocalAtual = kLocalAtualizarXMLTransacao;
  TnSqleSocialEventosLote::EnfileirarXMLTransacao(*FBlock, CodigoEmpresa(), FCodigoeSocialTransacao, assinado);
}

void TnGeracaoXMLEvento::GravarDiagnostico(const std::string& xml) const {
  namespace fs = std::filesystem;
  const fs::path pasta = PastaDiagnostico();
  fs::create_directories(pasta);
  fs::permissions(pasta, fs::perms::owner_all, fs::perm_options::replace);
  const fs::path arquivo = pasta / (std::to_string(FCodigoeSocialTransacao) + ".xml");
  {
    std::ofstream saida(arquivo, std::ios::binary | std::ios::trunc);
    saida << xml;
  }
  fs::permissions(arquivo, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
}

}  // namespace ostrel

namespace nGeracaoXMLEvento_U {
namespace {
// The creator that was registered for this step before Inicializar, kept so that Finalizar can put
// it back. Finalizar moves it out, so the two calls go in pairs.
ostrel::TnCriadorUtilitario gAnteriorGeracaoXML;
}  // namespace
void Inicializar() {
  gAnteriorGeracaoXML = ostrel::TnFabricaUtilitarioTransmissaoEventos::Registrar(
      ostrel::TnUtilitariosTransmissaoEventos::tUtilGeracaoXMLs,
      [] { return std::make_unique<ostrel::TnGeracaoXMLEvento>(); });
}
void Finalizar() {
  ostrel::TnFabricaUtilitarioTransmissaoEventos::Registrar(ostrel::TnUtilitariosTransmissaoEventos::tUtilGeracaoXMLs,
                                                          std::move(gAnteriorGeracaoXML));
}
}  // namespace nGeracaoXMLEvento_U
