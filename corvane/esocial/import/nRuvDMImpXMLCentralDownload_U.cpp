#include "nRuvDMImpXMLCentralDownload_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/frame/nSQLDataSetMap_U.h"
#include "nRuvOImpXMLCentralDownload_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nProcessoGrade_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;
namespace cd = central_download;

namespace {

constexpr const char* kSelectCentral =
    "SELECT CAST(0 AS SMALLINT) SELECIONADO  , IMPORTADO  , STATUS  , CODIGO  , CODIGOEMPRESA  , INSCRFEDERAL  , "
    "NOMEESTAB  , DATAINICIAL  , DATAFINAL  , DTHROBSERVACAO  , OBSERVACAO  , CODIGOPERIODO  , CODIGOFILA  , "
    "IMPORTADOADMISSAO  , INSCRFEDERALCERTIFICADO  FROM IMPXMLCENTRALDOWNLOAD  ORDER BY CODIGO  , CODIGOEMPRESA";

constexpr TnFatosClasse kFatosCentral{.categoria = menu::kAreaImportacaoXML,
                                      .caption = "Central de Download XML",
                                      .tabela = "IMPXMLCENTRALDOWNLOAD",
                                      .sql = kSelectCentral,
                                      .criarMenu = false};
constexpr TnFatosClasse kFatosCentralCon = ConsultaDe(
    kFatosCentral, {.categoria = menu::kAreaImportacaoXML,
                    .caption = "Central de Download XML",
                    .direito = TnDireitoClasse::NaoControlado,
                    .sql = "SELECT T.* FROM IMPXMLCENTRALDOWNLOAD T ORDER BY T.CODIGO, T.CODIGOEMPRESA",
                    .criarMenu = false});
constexpr TnFatosClasse kFatosCentralProcesso{.categoria = menu::kAreaImportacaoXML,
                                              .caption = "Central de Download XML"};
constexpr TnFatosClasse kFatosNovaConsulta{
    .categoria = menu::kInterno, .caption = "Agendamento de Download", .direito = TnDireitoClasse::NaoControlado};
constexpr TnFatosClasse kFatosExecutaDownload{.categoria = menu::kAreaImportacaoXML,
                                              .caption = "Executa Download do XML"};

constexpr const char* kAlertaNovaConsulta =
    "A Central de Downloads XML pode ficar indisponível ou lenta durante o dia devido a instabilidades e bloqueios "
    "do Portal eSocial. Recomendamos realizar o download à noite, quando a demanda é menor, ou baixar os arquivos "
    "manualmente e importá-los via Importação XML.";

// Runs an operation of the central-download object over the dataset; a path
// BAIXAR XML returns is the file offered (an empty one leaves it alone).
void OperarCentral(std::string_view acao, TnClientDataSet& dados) {
  auto central = TnRuvOImpXMLCentralDownload::New(false);
  central->AssociarDataSet(dados);
  if (acao == "ActProcessarDados") central->SolicitarDownloads();
  else if (acao == "ActAtualizarStatus") central->AtualizarSituacao();
  else if (acao == "ActBaixarXML") central->BaixarArquivos(true);
  else if (acao == "ActSucessoComInterv") central->MarcarSucessoComIntervencao();
  else if (acao == "ActReprocessarConsultas") central->ReenviarConsultas();
  else throw std::out_of_range("Ação inexistente: " + std::string(acao));
}

// The host's modes, told by the screen's own context.
TnModosHost Modos(const TnDM& tela) { return tela.TemContexto() ? ModosHost(tela.Contexto()) : TnModosHost{}; }
bool NaWeb(const TnDM& tela) { return tela.Web() || tela.Cloud() || Modos(tela).web || Modos(tela).http; }
bool ServidorHttp(const TnDM& tela) { return tela.HttpExe() || Modos(tela).httpExe; }

// The form's buttons are "act" + a name: "ActProcessarDados" is the button "ProcessarDados".
std::string_view SemPrefixo(std::string_view acao) { return acao.substr(3); }

int CartaoDaOperacao(std::string_view acao) {
  for (const cd::TnAcaoOperacao& a : cd::kAcoes)
    if (acao == a.nome) return a.cartao;
  return -1;
}

}  // namespace

// ---------------------------------------------------------------- the editing module

void TnRuvDMImpXMLCentralDownload::DataModuleCreate() {
  cd::DeclararCartoes(cartoes_, NaWeb(*this));
  TnDMClientDataSet::DataModuleCreate();
  for (const cd::TnAcaoOperacao& a : cd::kAcoes)
    CriarToolButton(ActionsDataSet(), SemPrefixo(a.nome), a.caption,
                    {.onExecute = [this, nome = std::string(a.nome)](TnAction&) { ExecutarAcao(nome); }})
        .SetCategoria("Operacoes");
  CriarToolButton(ActionsDataSet(), SemPrefixo(cd::kNovaConsulta), "NOVA CONSULTA",
                  {.onExecute = [this](TnAction&) { ExecutarAcao(cd::kNovaConsulta); }})
      .SetCategoria("Operacoes");
  for (int i = 0; i < 4; ++i)
    CriarToolButton(ActionsDataSet(), SemPrefixo(cd::kAcoesCartoes[i]), cd::kCartoes[i],
                    {.onExecute = [this, nome = std::string(cd::kAcoesCartoes[i])](TnAction&) { ExecutarAcao(nome); }});
}

void TnRuvDMImpXMLCentralDownload::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  TnClientDataSet& ds = nClientDataSet();
  for (int i = 0; i < ds.FieldCount(); ++i) ds.Fields(i).ReadOnly = ds.Fields(i).Nome() != "SELECIONADO";
  if (TnField* marca = ds.FindField("SELECIONADO")) marca->DisplayLabel = " ";
  if (!assunto_) assunto_ = std::make_unique<TnRuvFiltroImpXMLCentralDownload>();
  assunto_->AdicionarObservador(*this);
  assunto_->Executar();
}

void TnRuvDMImpXMLCentralDownload::nClientDataSetAfterRefresh() {
  TnDMClientDataSet::nClientDataSetAfterRefresh();
  if (assunto_) assunto_->Executar();
}

void TnRuvDMImpXMLCentralDownload::AtualizarValoresCards(const TCardsCentralDownload& cards) {
  cd::MostrarValores(cartoes_, cards);
}

void TnRuvDMImpXMLCentralDownload::HabilitarDoCartao(int cartao) {
  cartoes_.DefinirAtivo(cd::kCartoes[cartao]);
  for (const cd::TnAcaoOperacao& a : cd::kAcoes) AcaoDoModulo(*this, a.nome).SetEnabled(a.cartao == cartao);
  AcaoDoModulo(*this, cd::kNovaConsulta).SetEnabled(cartao == 0);
}

// The grid shows the card's queries (the HTTP server's rows are the
// front end's); the card's actions are enabled, the others not.
void TnRuvDMImpXMLCentralDownload::FiltrarCartao(int cartao) {
  if (!ServidorHttp(*this)) {
    TnClientDataSet& ds = nClientDataSet();
    ds.DisableControls();
    ds.SetFiltered(false);
    ds.SetFilter(cd::CondicaoCartao(cartao));
    ds.SetFiltered(true);
    ds.EnableControls();
  }
  HabilitarDoCartao(cartao);
}

void TnRuvDMImpXMLCentralDownload::Operar(std::string_view acao) {
  OperarCentral(acao, nClientDataSet());
  nClientDataSet().SetFiltered(false);
  Refresh();
  FiltrarCartao(CartaoDaOperacao(acao));
}

void TnRuvDMImpXMLCentralDownload::ExecutarAcao(std::string_view acao) {
  if (const int cartao = cd::CartaoDaAcao(acao); cartao >= 0) return FiltrarCartao(cartao);
  if (acao == cd::kNovaConsulta) {
    TnSubProcesso consulta("TnRuvDPImpXMLNovaConsulta");
    consulta->ExecutarProcesso();
    Refresh();
    return;
  }
  Operar(acao);
}

// ---------------------------------------------------------------- the process screen

void TnRuvDPImpXMLCentralDownload::DataModuleCreate() {
  cd::DeclararCartoes(cartoes_, NaWeb(*this));
  TnDMPowerParamcxGrid::DataModuleCreate();
  SetMsgTreeExibir(false);
}

void TnRuvDPImpXMLCentralDownload::AntesConfigurar() {
  TnDMPowerParamcxGrid::AntesConfigurar();
  TnClientDataSet& ds = AddTab(kGrade, "Central de Download XML");
  struct TnColuna {
    const char* nome;
    TnDefTipo tipo;
    const char* legenda;
  };
  const TnColuna colunas[] = {
      {"SELECIONADO", {TnTipoCampo::SmallInt}, " "},
      {"STATUS", {TnTipoCampo::Integer}, "Status"},
      {"CODIGO", {TnTipoCampo::Integer}, "Código"},
      {"CODIGOEMPRESA", {TnTipoCampo::SmallInt}, "Empresa"},
      {"INSCRFEDERAL", {TnTipoCampo::String, 18}, "CNPJ/CPF"},
      {"NOMEESTAB", {TnTipoCampo::String, 100}, "Razão Social"},
      {"DATAINICIAL", {TnTipoCampo::Date}, "Data Inicial"},
      {"DATAFINAL", {TnTipoCampo::Date}, "Data Final"},
      {"DTHROBSERVACAO", {TnTipoCampo::TimeStamp}, "Data/Hora"},
      {"OBSERVACAO", {TnTipoCampo::String, 255}, "Observação"},
      {"CODIGOPERIODO", {TnTipoCampo::Integer}, " "},
      {"INSCRFEDERALCERTIFICADO", {TnTipoCampo::String, 18}, " "},
  };
  for (const TnColuna& c : colunas) ds.AdicionarCampo(c.nome, c.tipo).DisplayLabel = c.legenda;
  ds.CreateDataSet();
  ds.SetnLogChanges(false);
}

void TnRuvDPImpXMLCentralDownload::ConfigurarCxGrid() {
  TnDMPowerParamcxGrid::ConfigurarCxGrid();
  ConfigurarSelecionador(kGrade, "SELECIONADO");
  SomenteLeituraExceto(kGrade, {"SELECIONADO"});
  DefinirVisivel(kGrade, "CODIGOPERIODO", false);
  DefinirVisivel(kGrade, "INSCRFEDERALCERTIFICADO", false);
}

void TnRuvDPImpXMLCentralDownload::DepoisConfigurar() {
  TnDMPowerParamcxGrid::DepoisConfigurar();
  assunto_.AdicionarObservador(*this);
  for (const cd::TnAcaoOperacao& a : cd::kAcoes)
    AddFerramenta({.nome = a.nome, .caption = a.caption}, [this, nome = std::string(a.nome)] { ExecutarAcao(nome); });
  AddFerramenta({.nome = cd::kNovaConsulta, .caption = "NOVA CONSULTA"}, [this] { ExecutarAcao(cd::kNovaConsulta); });
  for (int i = 0; i < 4; ++i)
    AddFerramenta({.nome = cd::kAcoesCartoes[i], .caption = cd::kCartoes[i], .oculta = true},
                  [this, nome = std::string(cd::kAcoesCartoes[i])] { ExecutarAcao(nome); });
  if (ServidorHttp(*this)) {
    Carregar("");
  } else {
    FiltrarCartao(0);
  }
}

void TnRuvDPImpXMLCentralDownload::AtualizarValoresCards(const TCardsCentralDownload& cards) {
  cd::MostrarValores(cartoes_, cards);
}

void TnRuvDPImpXMLCentralDownload::Carregar(const std::string& condicao) {
  Grade().DisableControls();
  struct TnReabilitar {
    TnClientDataSet& ds;
    ~TnReabilitar() { ds.EnableControls(); }
  } reabilitar{Grade()};
  TnRuvOImpXMLCentralDownload::New(false)->AssociarDataSet(Grade())->CarregarConsultas(condicao);
  assunto_.Executar();
}

void TnRuvDPImpXMLCentralDownload::FiltrarCartao(int cartao) {
  Carregar(cd::CondicaoCartao(cartao, " OR STATUS = "));
  cartoes_.DefinirAtivo(cd::kCartoes[cartao]);
  for (const cd::TnAcaoOperacao& a : cd::kAcoes) SetFerramentaHabilitada(a.nome, a.cartao == cartao);
}

void TnRuvDPImpXMLCentralDownload::Operar(std::string_view acao) {
  OperarCentral(acao, Grade());
  if (ServidorHttp(*this))
    Carregar("");
  else
    FiltrarCartao(CartaoDaOperacao(acao));
}

void TnRuvDPImpXMLCentralDownload::ExecutarAcao(std::string_view acao) {
  if (const int cartao = cd::CartaoDaAcao(acao); cartao >= 0) return FiltrarCartao(cartao);
  if (acao == cd::kNovaConsulta) {
    TnSubProcesso consulta("TnRuvDPImpXMLNovaConsulta");
    consulta->ExecutarProcesso();
    Executar();
    return;
  }
  Operar(acao);
}

void TnRuvDPImpXMLCentralDownload::Executar() {
  TnDMPowerParamcxGrid::Executar();
  FiltrarCartao(0);
}

// ---------------------------------------------------------------- the new query

void TnRuvDPImpXMLNovaConsulta::DataModuleCreate() {
  cartoes_.AdicionarAlerta({.nome = "AvisoNovaConsulta", .texto = kAlertaNovaConsulta});
  TnDMPowerParam::DataModuleCreate();
  SetMsgTreeExibir(true);
}

void TnRuvDPImpXMLNovaConsulta::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  Params().AddItemEntrada("pEmpresa", "Empresa", "CODIGOEMPRESA").SetRequired(true);
  Params().AddItemEntrada("pDataIni", "Data Inicial", "DICDATA").SetRequired(true);
  Params().AddItemEntrada("pDataFim", "Data Final", "DICDATA").SetRequired(true);
}

void TnRuvDPImpXMLNovaConsulta::Executar() {
  LimparMsgTreeLista();
  TnDMPowerParam::Executar();
  TnAviso avisos;
  try {
    TnRuvOImpXMLCentralDownload::New(false)
        ->InformarEmpresa(InteiroDeTextoOuZero(GetControlValues("pEmpresa")))
        ->InformarDataInicial(TnData::Ler(GetControlValues("pDataIni")).value_or(TnData()))
        ->InformarDataFinal(TnData::Ler(GetControlValues("pDataFim")).value_or(TnData()))
        ->InformarAviso(avisos)
        ->AgendarConsulta();
  } catch (...) {
    avisos.PreencherArvore(Mensagens());
    throw;
  }
  avisos.PreencherArvore(Mensagens());
}

// ---------------------------------------------------------------- the runner

void TnRuvDPExecutaDownloadXmlEsocial::DataModuleCreate() {
  TnDMPowerParam::DataModuleCreate();
  SetMsgTreeExibir(true);
}

void TnRuvDPExecutaDownloadXmlEsocial::Executar() {
  TnDMPowerParam::Executar();
  LimparMsgTreeLista();
  TnAviso avisos;
  try {
    if (GetNovaImportacaoXML())
      NovaGeracao(avisos);
    else
      PrimeiraGeracao(avisos);
  } catch (...) {
    avisos.PreencherArvore(Mensagens());
    throw;
  }
  avisos.PreencherArvore(Mensagens());
}

// Every company's queries requested, read again, then updated.
void TnRuvDPExecutaDownloadXmlEsocial::NovaGeracao(TnAviso& avisos) {
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  auto dados = conexao.Abrir(kSelectCentral);
  TnRuvOImpXMLCentralDownload::New(true)->InformarAviso(avisos)->AssociarDataSet(*dados)->SolicitarDownloads();
  dados = conexao.Abrir(kSelectCentral);
  TnRuvOImpXMLCentralDownload::New(true)->InformarAviso(avisos)->AssociarDataSet(*dados)->AtualizarSituacao();
}

// The control screen of the download periods, opened unseen: every
// scheduled period of every company sent, then every one in process
// updated; a failing step is recorded and the next one runs.
void TnRuvDPExecutaDownloadXmlEsocial::PrimeiraGeracao(TnAviso& avisos) {
  struct TnPasso {
    const char* status;
    const char* acao;
    const char* erro;
  };
  const TnPasso passos[] = {
      {"0", "ActEnviarRegistroAPI", "Erro ao enviar registros para a API: "},
      {"1", "ActAtualizarRegistroAPI", "Erro ao atualizar registros da API: "},
  };
  for (const TnPasso& p : passos) {
    try {
      TnSubProcesso tela("TnRuvDPDownloadXMLeSocialControle");
      for (const char* alias : {"pCodigoEmpresa", "pDataInicial", "pDataFinal"}) tela->SetControlValues(alias, "");
      tela->SetControlValues("pStatus", p.status);
      tela->Executar();
      auto* grade = dynamic_cast<ITnProcessoGrade*>(&*tela);
      if (!grade) throw std::logic_error("A tela de download não tem grade");
      grade->ExecutarFerramenta(p.acao);
    } catch (const std::exception& e) {
      avisos.AddErro(p.erro + std::string(e.what()));
    }
  }
}

}  // namespace corvane

namespace nRuvDMImpXMLCentralDownload_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMImpXMLCentralDownload>(corvane::kFatosCentral),
    fw::Classe<corvane::TnRuvDCImpXMLCentralDownloadCon>(corvane::kFatosCentralCon),
    fw::Classe<corvane::TnRuvDPImpXMLCentralDownload>(corvane::kFatosCentralProcesso),
    fw::Classe<corvane::TnRuvDPImpXMLNovaConsulta>(corvane::kFatosNovaConsulta),
    fw::Classe<corvane::TnRuvDPExecutaDownloadXmlEsocial>(corvane::kFatosExecutaDownload));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMImpXMLCentralDownload_U
