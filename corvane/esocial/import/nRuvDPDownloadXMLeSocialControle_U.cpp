#include "nRuvDPDownloadXMLeSocialControle_U.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvRepositorioDownloadEsocial_U.h"
#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/framework/archives/nArquivoZip_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPastaTemporaria_U.h"
#include "platform/framework/modules/nPersonalizacao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/net/nHTTP_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace bookkeeping;
namespace fs = std::filesystem;

namespace {

constexpr TnFatosClasse kFatosDownloadXMLeSocialControle{.categoria = menu::kAreaImportacaoXML,
                                                         .caption = "Download do XML"};

constexpr const char* kNenhumSelecionado = "Nenhum Registro Selecionado";
constexpr const char* kFalhaDownload = "Não foi possível efetuar o download do arquivo: ";

// The statuses of the status cards (CartoesStatusConsulta), in their order.
constexpr TnStatusDownloadXMLeSocial kStatusCartoes[] = {
    TnStatusDownloadXMLeSocial::sAgendado, TnStatusDownloadXMLeSocial::sProcessando,
    TnStatusDownloadXMLeSocial::sVerificar, TnStatusDownloadXMLeSocial::sConcluido};

// The badge colours of the statuses (BGR): grey, gold, red, green, green.
const std::map<std::string, int> kCoresStatus = {{"0", 0x808080}, {"1", 250338}, {"2", 0x0000C0}, {"3", 0x008000},
                                                 {"4", 0x008000}};

// The cloud's ways: the host's web front end, told by the screen's own context.
bool ModoNuvem(const TnDM& tela) {
  if (tela.Cloud() || tela.Web()) return true;
  if (!tela.TemContexto()) return false;
  const TnModosHost& m = ModosHost(tela.Contexto());
  return m.cloud || m.web || m.http;
}

// The work of one step inside transaction 1: all of it or nothing.
template <class F>
void EmTransacao(F&& f) {
  bookkeeping::EmTransacao(TnContextoHost::Atual().Conexao(), std::forward<F>(f));
}

TnStatusDownloadXMLeSocial StatusDaLinha(const TMapDownloadXmlEsocial& linha) {
  return static_cast<TnStatusDownloadXMLeSocial>(linha.STATUS->ComoInteger());
}

}  // namespace

fs::path ArquivoDownloadPeriodo(const fs::path& pasta, int empresa, const TPeriodo& periodo, bool cloud) {
  const std::string textoPeriodo = periodo.Display("%s--%s", "dd-mm-yyyy");
  const std::string textoEmpresa = "Empresa_" + std::to_string(empresa);
  return cloud ? pasta / (textoEmpresa + "_" + textoPeriodo + ".zip") : pasta / textoEmpresa / (textoPeriodo + ".zip");
}

void TnRuvDPDownloadXMLeSocialControle::DataModuleCreate() {
  for (TnCartao& c : CartoesStatusConsulta()) cartoes_.AdicionarCartao(std::move(c));
  std::map<std::string, std::string> nomes;
  for (int v = 0; v <= ValorStatusDownload(TnStatusDownloadXMLeSocial::sTodos); ++v)
    nomes[std::to_string(v)] = TnStatusDownloadXMLeSocialEnum::GetName(static_cast<TnStatusDownloadXMLeSocial>(v));
  nomes["4"] = "Concluído com Intervenção";
  cartoes_.AdicionarColunaBadge(
      {.campo = "STATUS", .cores = kCoresStatus, .textos = nomes, .entrada = "STATUSLISTAGUIAAUTOM"});
  TnDMPowerParamcxGrid::DataModuleCreate();
  SetMsgTreeExibir(true);
}

void TnRuvDPDownloadXMLeSocialControle::CriarParametros() {
  TnDMPowerParamcxGrid::CriarParametros();
  Params().AddSeparador("Alterações no Sistema");
  Params().AddItemEntrada("pCodigoEmpresa", "Empresa", "CODIGOEMPRESA");
  Params().AddItemEntrada("pDataInicial", "Data Inicial", "DICDATA");
  Params().AddItemEntrada("pDataFinal", "Data Final", "DICDATA");
  Params()
      .AddItem("pStatus", "Status", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Agendado=0;Processando=1;Verificar=2;Concluído=3;Todos=4;")
      .SetValorPadrao("4")
      .SetRequired(true);
}

void TnRuvDPDownloadXMLeSocialControle::AntesConfigurar() {
  TnDMPowerParamcxGrid::AntesConfigurar();
  TnClientDataSet& ds = AddTab(kGrade, "Download XML eSocial");
  auto campo = [&ds](const char* nome, TnDefTipo tipo, const char* legenda) {
    ds.AdicionarCampo(nome, tipo).DisplayLabel = legenda;
  };
  campo("SELECIONADO", {TnTipoCampo::SmallInt}, " ");
  campo("STATUS", {TnTipoCampo::SmallInt}, "Status");
  campo("CODIGO", {TnTipoCampo::Integer}, "Código");
  campo("CODIGOEMPRESA", {TnTipoCampo::SmallInt}, "Empresa");
  campo("INSCRFEDERAL", {TnTipoCampo::String, 20}, "CNPJ");
  campo("NOMEESTAB", {TnTipoCampo::String, 100}, "Razão Social");
  campo("DATAINICIAL", {TnTipoCampo::Date}, "Data Inicial");
  campo("DATAFINAL", {TnTipoCampo::Date}, "Data Final");
  campo("DTHROBSERVACAO", {TnTipoCampo::TimeStamp}, "Data/Hora Observação");
  campo("OBSERVACAO", {TnTipoCampo::String, 480}, "Observação");
  campo("INSCRFEDERALCERTIFICADO", {TnTipoCampo::String, 20}, " ");
  campo("CODIGOPERIODO", {TnTipoCampo::Integer}, " ");
  ds.CreateDataSet();
  ds.SetnLogChanges(false);
}

void TnRuvDPDownloadXMLeSocialControle::ConfigurarCxGrid() {
  TnDMPowerParamcxGrid::ConfigurarCxGrid();
  filtro_ = TnRuvFiltroController::New(Params());
  ConfigurarSelecionador(kGrade, "SELECIONADO");
  SomenteLeituraExceto(kGrade, {"SELECIONADO"});
  DefinirVisivel(kGrade, "INSCRFEDERALCERTIFICADO", false);
  DefinirVisivel(kGrade, "CODIGOPERIODO", false);
}

void TnRuvDPDownloadXMLeSocialControle::DepoisConfigurar() {
  TnDMPowerParamcxGrid::DepoisConfigurar();
  const bool cloud = ModoNuvem(*this);
  struct TnDefAcao {
    const char* nome;
    const char* caption;
    bool mostrar;
    bool oculta;
  };
  const TnDefAcao acoes[] = {
      {"ActEnviarRegistroAPI", "Enviar Registros", true, false},
      {"ActAtualizarRegistroAPI", "Atualizar Registros", true, false},
      {"ActConcluirComIntervencao", "Transferir para Concluídos com Intervenção", !cloud, false},
      {"ActConcluirComIntervencaoCloud", "Transferir para Concluídos com Intervenção Cloud", cloud, true},
      {"ActReprocessarConsulta", "Reprocessar Consulta", !cloud, false},
      {"ActReprocessarConsultaCloud", "Reprocessar Consulta", cloud, true},
      {"ActDownload", "Baixar XMLs", !cloud, false},
      {"ActDownloadCloud", "Baixar XMLs", cloud, true},
      {"ActFiltroAgendados", "Agendados", true, true},
      {"ActFiltroProcessando", "Processando", true, true},
      {"ActFiltroVerificar", "Verificar", true, true},
      {"ActFiltroSucesso", "Concluído", true, true},
      {"ActBuscaRapida", "Busca Rápida", true, true},
  };
  for (const TnDefAcao& a : acoes) {
    AddFerramenta({.nome = a.nome, .caption = a.caption, .oculta = a.oculta}, [this, nome = std::string(a.nome)] {
      ExecutarAcao(nome);
    });
    SetFerramentaHabilitada(a.nome, a.mostrar);
  }
  Atualizar();
}

// The cloud's actions beside each row, by the row's status: the manual
// conclusion on a scheduled or inconsistent period, reprocessing on an
// inconsistent one, the download on a finished one. Read at every refresh.
std::vector<std::string> TnRuvDPDownloadXMLeSocialControle::AcoesDaLinha(std::string_view grade, int linha) {
  if (!ModoNuvem(*this) || !IguaisSemCaixa(grade, kGrade)) return {};
  const TnClientDataSet& ds = Grade();
  if (linha < 0 || linha >= ds.RecordCount()) return {};
  const TnValor valor = ds.Valor(linha, ds.FieldByName("STATUS").Indice());
  const int status = valor.EhNulo() ? -1 : valor.ComoInteger();
  using S = TnStatusDownloadXMLeSocial;
  std::vector<std::string> acoes;
  if (status == ValorStatusDownload(S::sAgendado) || status == ValorStatusDownload(S::sVerificar))
    acoes.push_back("ActConcluirComIntervencaoCloud");
  if (status == ValorStatusDownload(S::sVerificar)) acoes.push_back("ActReprocessarConsultaCloud");
  if (status == ValorStatusDownload(S::sConcluido)) acoes.push_back("ActDownloadCloud");
  return acoes;
}

void TnRuvDPDownloadXMLeSocialControle::Executar() {
  TnDMPowerParamcxGrid::Executar();
  Atualizar();
}

void TnRuvDPDownloadXMLeSocialControle::ExecutarAcao(std::string_view acao) {
  if (acao == "ActEnviarRegistroAPI") return NosSelecionados(true, [this] { EnviarRegistros(); });
  if (acao == "ActAtualizarRegistroAPI") return AtualizarRegistros();
  if (acao == "ActDownload" || acao == "ActDownloadCloud") return NosSelecionados(false, [this] { BaixarXMLs(); });
  if (acao == "ActReprocessarConsulta" || acao == "ActReprocessarConsultaCloud")
    return NosSelecionados(false, [this] { ReprocessarConsulta(); });
  if (acao == "ActConcluirComIntervencao") return NosSelecionados(false, [this] { ConcluirComIntervencao(false); });
  if (acao == "ActConcluirComIntervencaoCloud")
    return NosSelecionados(false, [this] { ConcluirComIntervencao(true); });
  const std::vector<TnCartao> cartoes = CartoesStatusConsulta();
  for (std::size_t i = 0; i < cartoes.size(); ++i)
    if (acao == cartoes[i].acao) return FiltrarPorCartao(kStatusCartoes[i]);
  if (acao == "ActBuscaRapida") return Atualizar();
  throw std::out_of_range("Ação inexistente: " + std::string(acao));
}

void TnRuvDPDownloadXMLeSocialControle::FiltrarPorCartao(TnStatusDownloadXMLeSocial status) {
  SetControlValues("pStatus", std::to_string(ValorStatusDownload(status)));
  Atualizar();
}

void TnRuvDPDownloadXMLeSocialControle::Atualizar() {
  TnClientDataSet& ds = Grade();
  ds.SetFiltered(false);
  ds.DisableControls();
  struct TnReabilitar {
    TnClientDataSet& ds;
    ~TnReabilitar() { ds.EnableControls(); }
  } reabilitar{ds};
  TnRuvCursorDownloadXmlEsocial::New(filtro_->Condicao(true))->CopyDataSet(ds);
  ContarCartoes();
}

void TnRuvDPDownloadXMLeSocialControle::ContarCartoes() {
  cartoes_.ZerarValores();
  const auto cursor = TnRuvCursorContarCardsDownload::New(filtro_->Condicao(false));
  for (TMapCards& linha : *cursor)
    cartoes_.DefinirValor(ApararEspacos(linha.DESCRSTATUS->ComoString()), std::to_string(linha.QTD->ComoInteger()));
}

std::string TnRuvDPDownloadXMLeSocialControle::ContarCards(const std::string&) {
  if (!ModoNuvem(*this)) return "{}";
  nlohmann::json documento = nlohmann::json::object();
  try {
    ContarCartoes();
    for (const TnCartao& c : cartoes_.Cartoes()) documento[c.nome] = c.valor;
  } catch (const std::exception& e) {
    documento = {{"Erro", e.what()}};
  }
  return documento.dump();
}

bool TnRuvDPDownloadXMLeSocialControle::FiltrarSelecionados(bool todosSemSelecao) {
  FiltrarGrade(Grade(), "SELECIONADO = 1");
  if (Grade().RecordCount() > 0) return true;
  if (!todosSemSelecao) return false;
  FiltrarGrade(Grade(), "SELECIONADO = 0");
  return true;
}

template <class F>
void TnRuvDPDownloadXMLeSocialControle::NosSelecionados(bool todosSemSelecao, F&& acao) {
  struct TnAoFim {
    TnRuvDPDownloadXMLeSocialControle& tela;
    ~TnAoFim() {
      try {
        FiltrarGrade(tela.Grade(), "");
        tela.Atualizar();
      } catch (...) {  // the action's own failure is the one told
      }
    }
  } aoFim{*this};
  if (!FiltrarSelecionados(todosSemSelecao)) {
    nShowMessage(kNenhumSelecionado);
    return;
  }
  acao();
}

// One request per company of the rows left, each sending that company's
// listed periods still scheduled.
void TnRuvDPDownloadXMLeSocialControle::EnviarRegistros() {
  std::vector<int> empresas;
  auto linhas = std::make_unique<TnCursorIterator<TMapDownloadXmlEsocial>>(Grade());
  std::map<int, std::vector<std::int32_t>> codigos;
  for (TMapDownloadXmlEsocial& l : *linhas) {
    const int empresa = l.CODIGOEMPRESA->ComoInteger();
    if (!codigos.contains(empresa)) empresas.push_back(empresa);
    codigos[empresa].push_back(l.CODIGO->ComoInteger());
  }
  for (const int empresa : empresas) {
    TnCondicaoDownload condicao{"DXML.STATUS = 0 AND DXML.CODIGOEMPRESA = :PEMPRESA AND (", {}};
    condicao.valores.Adicionar("PEMPRESA", TnValor(static_cast<std::int16_t>(empresa)));
    const auto& daEmpresa = codigos[empresa];
    for (std::size_t i = 0; i < daEmpresa.size(); ++i) {
      const std::string nome = "PCODIGO" + std::to_string(i);
      condicao.texto += (i ? " OR " : "") + std::string("(DXML.CODIGO = :") + nome + " AND DXML.CODIGOEMPRESA = :PEMPRESA)";
      condicao.valores.Adicionar(nome, TnValor(daEmpresa[i]));
    }
    condicao.texto += ")";
    const auto cursor = TnRuvCursorDownloadXmlEsocial::New(condicao);
    if (cursor->IsEmpty()) continue;
    const auto servico = TnRuvServicoFilaDownloadXml::New();
    servico->Enviardados(*cursor);
    TnRuvRequisicaoApiEsocial(*servico).ExecutarRequisicao();
  }
}

void TnRuvDPDownloadXMLeSocialControle::AtualizarRegistros() {
  struct TnAoFim {
    TnRuvDPDownloadXMLeSocialControle& tela;
    ~TnAoFim() {
      try {
        tela.Atualizar();
      } catch (...) {
      }
    }
  } aoFim{*this};
  const auto servico = TnRuvAtualizarFilaDownload::New();
  TnRuvRequisicaoApiEsocial requisicao(*servico);
  TnCondicaoDownload condicao{"DXML.STATUS = :PSTATUS", {}};
  condicao.valores.Adicionar("PSTATUS", TnValor(ValorStatusDownload(TnStatusDownloadXMLeSocial::sProcessando)));
  const auto filas = TnRuvCursorFilasXMLeSocial::New(condicao);
  for (TMapFilasXMLeSocial& fila : *filas) {
    servico->EnviarDados(fila);
    requisicao.ExecutarRequisicao();
  }
}

void TnRuvDPDownloadXMLeSocialControle::BaixarXMLs() {
  const bool cloud = ModoNuvem(*this);
  const fs::path pasta = cloud ? PastaTemporariaAtual() / ("Perso_" + TnDMPersonalizacao::GetPersoCodigo())
                               : (pastaDownload_.empty() ? PastaTemporariaAtual() : pastaDownload_);
  baixados_.clear();
  auto linhas = std::make_unique<TnCursorIterator<TMapDownloadXmlEsocial>>(Grade());
  for (TMapDownloadXmlEsocial& l : *linhas)
    if (StatusDaLinha(l) == TnStatusDownloadXMLeSocial::sConcluido) baixados_.push_back(BaixarArquivo(l, pasta, cloud));
}

// The period's archive fetched with the service's token and checked as the
// importer reads archives; a refused one is removed and its period goes
// back to Verificar with the reason.
std::string TnRuvDPDownloadXMLeSocialControle::BaixarArquivo(const TMapDownloadXmlEsocial& l, const fs::path& pasta,
                                                             bool cloud) {
  const int empresa = l.CODIGOEMPRESA->ComoInteger();
  const fs::path arquivo =
      ArquivoDownloadPeriodo(pasta, empresa, TPeriodo(l.DATAINICIAL->ComoData(), l.DATAFINAL->ComoData()), cloud);
  try {
    const auto servico = TnRuvAtualizarFilaPeriodos::New();
    TnRuvRequisicaoApiEsocial requisicao(*servico);
    const std::string token = requisicao.ObterToken();
    const std::string base = requisicao.ObterUrlBase();
    fs::create_directories(arquivo.parent_path());
    TnHTTP http;
    PrepararClienteFilaDownload(http);
    http.DownloadWithToken(base + std::to_string(l.CODIGOPERIODO->ComoInteger()), arquivo.string(), token);
  } catch (const std::exception& e) {
    throw std::runtime_error(kFalhaDownload + std::string(e.what()));
  }
  try {
    LerArquivoZip(arquivo);
  } catch (const TnErroArquivoZip& e) {
    fs::remove(arquivo);
    const std::string motivo = "Arquivo recusado: " + std::string(e.what());
    EmTransacao([&] { TnRuvRepositorioDownloadEsocial::New()->RecusarArquivo(l.CODIGO->ComoInteger(), empresa, motivo); });
    MsgTree(TnTipoMensagem::Aviso, "Empresa " + std::to_string(empresa) + ", período " +
                                       std::to_string(l.CODIGO->ComoInteger()) + ": " + motivo);
    return {};
  }
  // Offered under the cloud's name, which tells the company as the folder does on the desktop.
  std::ifstream entrada(arquivo, std::ios::binary);
  const TPeriodo periodo(l.DATAINICIAL->ComoData(), l.DATAFINAL->ComoData());
  OferecerArquivo(ArquivoDownloadPeriodo({}, empresa, periodo, true).filename().string(),
                  std::string(std::istreambuf_iterator<char>(entrada), {}), "application/zip");
  return arquivo.string();
}

void TnRuvDPDownloadXMLeSocialControle::ReprocessarConsulta() {
  auto linhas = std::make_unique<TnCursorIterator<TMapDownloadXmlEsocial>>(Grade());
  EmTransacao([&] {
    const auto repositorio = TnRuvRepositorioDownloadEsocial::New();
    for (TMapDownloadXmlEsocial& l : *linhas) {
      if (StatusDaLinha(l) != TnStatusDownloadXMLeSocial::sVerificar) continue;
      repositorio->DefinirStatus(l.CODIGO->ComoInteger(), l.CODIGOEMPRESA->ComoInteger(),
                                 TnStatusDownloadXMLeSocial::sAgendado);
      TnRuvRepositorioDownloadEsocial::New()->PrepararReprocessamento(l.CODIGO->ComoInteger(),
                                                                      l.CODIGOEMPRESA->ComoInteger());
    }
  });
}

// The ticked periods handed to the conclusion screen, where the person
// types the note and runs it (the face opens it with the periods filled).
void TnRuvDPDownloadXMLeSocialControle::ConcluirComIntervencao(bool cloud) {
  std::string empresas, codigos;
  auto linhas = std::make_unique<TnCursorIterator<TMapDownloadXmlEsocial>>(Grade());
  for (TMapDownloadXmlEsocial& l : *linhas) {
    const auto status = StatusDaLinha(l);
    if (cloud && status != TnStatusDownloadXMLeSocial::sAgendado && status != TnStatusDownloadXMLeSocial::sVerificar)
      continue;
    empresas += (empresas.empty() ? "" : ";") + l.CODIGOEMPRESA->ComoString();
    codigos += (codigos.empty() ? "" : ";") + l.CODIGO->ComoString();
  }
  if (codigos.empty()) return nShowMessage(kNenhumSelecionado);
  PedirAberturaProcesso(*this, "TnRuvDPDownloadXMLeSocialConcluidaIntervencao",
                        "Download XML eSocial Concluído com Intervenção",
                        {{"PEMPRESAORIGEM", empresas}, {"PCODIGO", codigos}});
}

namespace {

constexpr const char* kClasseControle = "TnRuvDPDownloadXMLeSocialControle";

// The cloud front end reads the cards by name.
void AoIniciarDownloadXMLeSocialControle() {
  RegistrarMetodoCloud(kClasseControle, "ContarCards", fw::TnEfeitoMetodo::Le, [](TnDM& dm, std::string_view argumentos) {
    return dynamic_cast<TnRuvDPDownloadXMLeSocialControle&>(dm).ContarCards(std::string(argumentos));
  });
}

void AoFinalizarDownloadXMLeSocialControle() { DesregistrarMetodoCloud(kClasseControle, "ContarCards"); }

}  // namespace

}  // namespace corvane

namespace nRuvDPDownloadXMLeSocialControle_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.aoIniciar = corvane::AoIniciarDownloadXMLeSocialControle, .aoFinalizar = corvane::AoFinalizarDownloadXMLeSocialControle},
                                   fw::Classe<corvane::TnRuvDPDownloadXMLeSocialControle>(
                                       corvane::kFatosDownloadXMLeSocialControle));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPDownloadXMLeSocialControle_U
