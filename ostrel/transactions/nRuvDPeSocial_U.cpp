#include "nRuvDPeSocial_U.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "nControleLoteAntigo_U.h"
#include "neSocialTestsDataset_U.h"
#include "platform/bookkeeping/nCarregarCursoresEventos_U.h"
#include "platform/bookkeeping/nControleEventoRetorno_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nEstruturaLeiaute_U.h"
#include "platform/bookkeeping/nEventoESocial_U.h"
#include "platform/bookkeeping/nTabelaGPS_U.h"
#include "platform/bookkeeping/nWebServiceeSocial_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nSingleton_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nEmpresasGrupo_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/npqPowerParam_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace ostrel {

using namespace fw;
using namespace report;
using namespace bookkeeping;

namespace {

enum TnOperacaoUtilitario {
  kGerarCamposEvento = 1,
  kInformacoesEvento = 2,
  kTrazerSQL = 3,
  kZerarTransacoes = 4,
  kGerarEstruturaXML = 5,
  kGerarFieldsSQL = 6,
  kProcessarPreDados = 7,
  kGerarXMLTransacoes = 8,
  kTestarSQLEventos = 9,
  kTestarSQLCursores = 10,
  kEventosAutomaticos = 11,
  kLimparTransacoesProducao = 12,
  kCriarEstruturaHistorico = 13,
  kProcessarRetorno = 14,
  kTestarBloqueioEnvio = 15,
  kTestarSingletons = 16,
  kPrepararAmbienteTestes = 17,
};

constexpr TnFatosClasse kFatosFolha{.categoria = menu::kArquivosESocial,
                                    .caption = "eSocial - Ambiente de Testes",
                                    .ordem = 10,
                                    .direito = TnDireitoClasse::NaoControlado};
constexpr TnFatosClasse kFatosFiscal{.categoria = menu::kArquivosESocialFiscal,
                                     .caption = "eSocial - Ambiente de Testes",
                                     .ordem = 10,
                                     .direito = TnDireitoClasse::NaoControlado,
                                     .modulo = kModuloFiscal};

// The government's test base takes the configuration of this date.
const TnData kDataInicialTestes = TnData::DeAnoMesDia(2017, 1, 8);

constexpr const char* kSqlZerarAmbienteEmpresa = "RUVDPESOCIAL_AMBIENTE_EMPRESA";
constexpr const char* kTextoZerarAmbienteEmpresa =
    "UPDATE ESOCIALCFG SET TIPOAMBIENTE = :TIPOAMBIENTE, FASEAMENTO = :FASEAMENTO, BLOQUEIOESOCIAL = :BLOQUEIO "
    "WHERE CODIGOEMPRESA = :CODIGOEMPRESA";
constexpr const char* kSqlTransacoesEmpresa = "RUVDPESOCIAL_TRANSACOES_EMPRESA";
constexpr const char* kTextoTransacoesEmpresa =
    "UPDATE ESOCIALTRANSACAO SET TIPOAMBIENTE = :TIPOAMBIENTE WHERE CODIGOEMPRESA = :CODIGOEMPRESA";
constexpr const char* kSqlMonitor = "RUVDPESOCIAL_MONITOR";
constexpr const char* kTextoMonitor = "UPDATE OPCAOSISTEMA SET USARMONITORTRANSMISSAOEVENTO = :USAR";
constexpr const char* kSqlServico = "RUVDPESOCIAL_SERVICO";
constexpr const char* kTextoServico = "UPDATE ESOCIALCFGSERVICO SET ATIVO = :ATIVO";
constexpr const char* kSqlContarHistorico = "RUVDPESOCIAL_CONTAR_HISTORICO";
constexpr const char* kTextoContarHistorico = "SELECT COUNT(*) AS TOTAL FROM ORDEMHISTORICO";
constexpr const char* kSqlContarPreDados = "RUVDPESOCIAL_CONTAR_PREDADOS";
constexpr const char* kTextoContarPreDados = "SELECT COUNT(*) AS TOTAL FROM ORDEMHISTORICOPREDADOS";
// The workers of a company's competence with what the GPS routines take:
// the option in force, the latest location and the latest service taker up
// to the end of the payroll period; no unit when the option does not split
// the GPS by unit.
constexpr const char* kSqlDiagnosticoGPS = "RUVDPESOCIAL_DIAGNOSTICO_GPS";
const std::string kTextoDiagnosticoGPS =
    "SELECT P.CODIGOEMPRESA, P.COMPET, O.PORTEEMP, O.DATAOPCAO, FO.CODIGOOUTEMP, C.DATADEM, C.CODIGOFUNCCONTR, "
    "C.CATEGESOCIAL, L.CODIGOESTAB, CASE WHEN O.QUEBRAGPS = 1 THEN NULL ELSE L.CLASSIFORGAN END AS CLASSIFORGAN "
    "FROM PERIODOCALCULO P "
    "JOIN FUNCPERCALCULO F ON F.CODIGOEMPRESA = P.CODIGOEMPRESA AND F.CODIGOPERCALCULO = P.CODIGOPERCALCULO "
    "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = F.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR "
    "JOIN FUNCLOCAL L ON L.CODIGOEMPRESA = C.CODIGOEMPRESA AND L.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR AND " +
    fw::CondicaoVigente({.tabela = "FUNCLOCAL",
                         .coluna = "DATATRANSF",
                         .linha = "L",
                         .sub = "L2",
                         .chaves = fw::ChavesContrato("C"),
                         .data = "P.DATAFINALFOLHA"}) +
    " LEFT JOIN CFGEMPRESARUVOPCAO O ON O.CODIGOEMPRESA = P.CODIGOEMPRESA AND " +
    fw::CondicaoVigente({.tabela = "CFGEMPRESARUVOPCAO",
                         .coluna = "DATAOPCAO",
                         .linha = "O",
                         .sub = "O2",
                         .chaves = {{"CODIGOEMPRESA", "P.CODIGOEMPRESA"}},
                         .data = "P.COMPET"}) +
    " LEFT JOIN FUNCOUTRAEMP FO ON FO.CODIGOEMPRESA = C.CODIGOEMPRESA AND FO.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR AND " +
    fw::CondicaoVigente({.tabela = "FUNCOUTRAEMP",
                         .coluna = "DATAINICIAL",
                         .linha = "FO",
                         .sub = "FO2",
                         .chaves = fw::ChavesContrato("C"),
                         .data = "P.DATAFINALFOLHA"}) +
    " WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA AND P.COMPET = :COMPET "
    "ORDER BY C.CODIGOFUNCCONTR";
// The company and competence the payroll-routine diagnostic looks at.
constexpr int kEmpresaDiagnostico = 165;
const TnData kCompetenciaDiagnostico = TnData::DeAnoMesDia(2024, 7, 1);

// The per-event follow-up actions after a lot return, run by name.
constexpr const char* kClasseAcoesPorEvento = "TnRuveSocialControleAcoesPorEvento";

// Offered to internal installations, or where the installation fixes the
// date or turns these utilities on (the host settings).
bool UtilitariosOferecidos() {
  const TnOpcoesHost opcoes = ModosHostAtual().opcoes;
  return opcoes.usoInterno || opcoes.ehDataFixa || opcoes.usarDPeSocial;
}

// "ddmmyyyyhhmmsszzz".
std::string MomentoCompacto(const TnDataHora& momento) {
  const TnData d = momento.Data();
  char texto[32];
  std::snprintf(texto, sizeof texto, "%02d%02d%04d%02d%02d%02d%03d", d.Dia(), d.Mes(), d.Ano(), momento.Hora(),
                momento.Minuto(), momento.Segundo(), momento.MilissegundosDoDia() % 1000);
  return texto;
}

std::string TextoOuVazio(const TnField& campo) { return campo.EhNulo() ? std::string() : campo.ComoString(); }

// The company filter of the switch to the test environment: empty without
// companies, else " AND " and the interval of the column (with the alias).
std::string FiltroEmpresas(std::string_view empresas, std::string_view alias, int tipoCon) {
  const std::string coluna = alias.empty() ? "CodigoEmpresa" : std::string(alias) + ".CodigoEmpresa";
  return FilterInterval(coluna, empresas, true, kInclusaoInteiro, tipoCon);
}

std::string Indentado(const TnNoEstruturaXml& no, int nivel) {
  std::string texto = std::string(static_cast<std::size_t>(nivel) * 2, ' ') + no.nome + "\r\n";
  for (const auto& f : no.filhos) texto += Indentado(f, nivel + 1);
  return texto;
}

std::string Juntar(const std::vector<std::string>& itens, const char* separador) {
  std::string texto;
  for (const auto& i : itens) texto += (texto.empty() ? "" : separador) + i;
  return texto;
}

// A process of the transmission service, made by name, its parameters set as
// texts, run and freed. An unknown class ends the operation with the
// registry's message before anything changes.
void RodarProcesso(const std::string& classe, const std::vector<std::pair<const char*, std::string>>& parametros) {
  TnSubProcesso processo(classe);
  for (const auto& [alias, valor] : parametros) processo->DefinirParametro(alias, valor);
  processo->Processar();
}

}  // namespace

void TnRuvDPeSocial::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                      const TnModulos& rodando) {
  if (!UtilitariosOferecidos()) return;
  const TnFatosClasse& fatos = FatosDoModuloRodando(rodando, kFatosFolha, kFatosFiscal);
  AdicionarActionDe<TnRuvDPeSocial>(lista, fatos, executar, rodando);
}

void TnRuvDPeSocial::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddItem("pOperacao", "Operação", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores(
          "Gerar Campos do Evento=1;Informações do Evento=2;Trazer o SQL gerado para o Arquivo=3;Zerar Transações=4;"
          "Gerar Estrutura XML=5;Gerar Fields SQL=6;Processar pre Dados=7;Gerar XML Transações=8;"
          "Testar SQL Eventos=9;Testar SQL Eventos com Cursores=10;Executar Eventos Automat=11;"
          "Limpar transações em produção=12;Criar Estrutura Histórico=13;Processar Retorno=14;"
          "Testar Bloqueio Envio Prod=15;Testar Singletons=16;Preparar Ambiente Testes eSocial=17")
      .SetRequired(true);
  p.AddItemEntrada("pCompet", "Competência", "DICDATAMESANO")
      .SetControle(TnControleParam::MesAno)
      .SetRequired(true)
      .SetHint("Informe a competência");
  p.AddItem("pEvento", "Evento", {TnTipoCampo::String, 30}).SetRequired(true).SetHint("O Evento a ser gerado");
  p.AddItemEntrada("pCodigoGrupoProcessam", "Grupo de Processamento", "CODIGOGRUPOPROC");
  p.AddItem("pCodigoEmpresa", "Empresa", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao)
      .SetHint("Informe a Empresa");
  p.AddItem("pCodigoEstab", "Código da Filial", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao);
  p.AddItem("pMemo", "Descrição", {TnTipoCampo::String, 1000000}, TnControleParam::Memo);
  p.AddItemEntrada("pPasta", "Pasta Destino", "DICDIRETORIO").SetControle(TnControleParam::Diretorio);
  p.AddItem("pTransacao", "Transação *(Fields faltantes sql)", {TnTipoCampo::String, 20});
  p.AddItem("pTipoOperacao", "Tipo Operação *(Fields faltantes sql)", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Inclusao=1;Alteracao=2;Exclusao=3;Retificacao=4;Iniciais=5");
  p.AddItem("pTabelaHistorico", "Tabela de Histórico", {TnTipoCampo::String, 31});
  p.AddItem("pExcluirTransExist", "Excluir Transações Existentes", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Não=0;Sim=1")
      .SetValorPadrao("1")
      .SetExpressao(TnSlotExpressao::Enabled, "IGUAL(pOperacao, 17)")
      .SetExpressao(TnSlotExpressao::Required, "IGUAL(pOperacao, 17)");
  p.AddItem("pEscrituracaoOuMonitor", "Mervik ou Monitor", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Mervik=0;Monitor de Transmissão de Eventos=1")
      .SetValorPadrao("1")
      .SetExpressao(TnSlotExpressao::Enabled, "IGUAL(pOperacao, 17)")
      .SetExpressao(TnSlotExpressao::Required, "IGUAL(pOperacao, 17)");
}

void TnRuvDPeSocial::ValidarDado() {
  TnDMPowerParam::ValidarDado();
  operacao_ = Param("pOperacao").AsInteger();
  evento_ = EmMaiusculas(ApararEspacos(GetControlValues("pEvento")));
  const std::string empresas(ApararEspacos(GetControlValues("pCodigoEmpresa")));
  codigoEmpresa_ = InteiroDeTextoOuZero(empresas);
  const int grupo = Param("pCodigoGrupoProcessam").EhNulo() ? 0 : Param("pCodigoGrupoProcessam").AsInteger();
  empresas_ = std::string(ApararEspacos(EmpresasGrupoCalculo(Contexto().Conexao(), grupo, empresas)));
  LerIntervalo(empresas_);  // a malformed list is refused before anything runs
  pasta_ = GetControlValues("pPasta");
  excluirTransExist_ = GetControlValues("pExcluirTransExist") == "1";
  escrituracaoOuMonitor_ = InteiroDeTextoOuZero(GetControlValues("pEscrituracaoOuMonitor"));
  if (operacao_ != kProcessarRetorno) SetControlValues("pMemo", "");
}

std::string TnRuvDPeSocial::Saida() const { return GetControlValues("pMemo"); }

void TnRuvDPeSocial::Linha(const std::string& texto) {
  if (EhCloud()) return;
  const std::string atual = GetControlValues("pMemo");
  SetControlValues("pMemo", atual.empty() ? texto : atual + "\n" + texto);
}

std::vector<int> TnRuvDPeSocial::Empresas() const {
  auto ds = CriarListaEmpresa(const_cast<TnRuvDPeSocial*>(this)->Contexto().Conexao(), empresas_);
  std::vector<int> lista;
  for (ds->First(); !ds->Eof(); ds->Next()) lista.push_back(ds->Fields(0).Valor().ComoInteger());
  return lista;
}

bool TnRuvDPeSocial::EmpresaPodeTrabalhar(int empresa) const {
  const int status = TneSocialUtil::PegarStatusBloqueadaEsocial(empresa);
  return status == 1 || status == 4;
}

// The questions come before transaction 1 opens.
void TnRuvDPeSocial::AntesExecutareAbrirTransacao() {
  TnDMPowerParam::AntesExecutareAbrirTransacao();
  confirmado_ = true;
  if (operacao_ == kZerarTransacoes) {
    confirmado_ = nMessageDlg("Esta operação vai zerar os dados na base de teste do eSocial e excluir todas as "
                              "transações no Tavirel.\nVocê está certo disso?",
                              TnTipoDialogo::Aviso, {"Sim", "Não"}, 1) == 0;
  } else if (operacao_ == kLimparTransacoesProducao) {
    const std::string quais =
        empresas_.empty() ? "de todas as empresas" : "das empresas " + empresas_;
    confirmado_ = nMessageDlg("Esta operação vai passar para o ambiente de testes do eSocial as transações e as "
                              "configurações " + quais + ".\nVocê está certo disso?",
                              TnTipoDialogo::Aviso, {"Sim", "Não"}, 1) == 0;
  } else if (operacao_ == kCriarEstruturaHistorico) {
    confirmado_ =
        nMessageDlg("Confirma a geração da estrutura de histórico?", TnTipoDialogo::Aviso, {"Sim", "Não"}, 1) == 0;
  }
}

void TnRuvDPeSocial::Executar() {
  TnDMPowerParam::Executar();
  TnESocial& esocial = eSocialRuv(Contexto());
  auto evento = [&] {
    auto e = esocial.Evento(codigoEmpresa_, evento_);
    if (!e) throw std::runtime_error("Evento " + evento_ + " não encontrado.");
    return e;
  };
  switch (operacao_) {
    case kGerarCamposEvento:
      Linha("Campos Evento " + evento_ + "\n" + Juntar(evento()->PegarCampos(), "\n"));
      break;
    case kInformacoesEvento:
      Linha("Recurso descontinuado...");
      break;
    case kTrazerSQL:
      Linha(evento()->GetSQLPadrao());
      break;
    case kZerarTransacoes:
      ZerarBaseTestes();
      break;
    case kGerarEstruturaXML:
      Linha(Indentado(evento()->PegarEstruturaXml(), 0));
      break;
    case kGerarFieldsSQL:
      Linha("Método GerarFieldsSql descontinuado...");
      break;
    case kProcessarPreDados:
      ProcessarPreDados();
      break;
    case kGerarXMLTransacoes:
      Linha("Método GerarXMLTransacoes descontinuado...");
      break;
    case kTestarSQLEventos:
      TestarSQLEventos();
      break;
    case kTestarSQLCursores:
      TestarCursoresEventos();
      break;
    case kProcessarRetorno:
      ProcessarRetornoManual();
      break;
    case kTestarBloqueioEnvio:
      Linha(TesteValidacaoEnvioProducao(TnEnderecosServicos::DaInstalacao()));
      break;
    case kTestarSingletons:
      DiagnosticarRotinasGPS();
      break;
    case kEventosAutomaticos:
      ExecutarEventosAutomaticos();
      break;
    case kLimparTransacoesProducao:
      LimparTransacoesProducao();
      break;
    case kCriarEstruturaHistorico:
      CriarEstruturaHistorico();
      break;
    case kPrepararAmbienteTestes:
      PrepararAmbienteTestes();
      break;
    default:
      throw std::runtime_error("Operação não disponível nesta instalação.");
  }
}

void LigarMonitorTransmissao(TnDMConexao& conexao, bool ligado) {
  const int monitor = ligado ? 1 : 0;
  ExecutarSQLDireto(conexao, kSqlMonitor, {{"USAR", monitor}});
  ExecutarSQLDireto(conexao, kSqlServico, {{"ATIVO", std::to_string(monitor)}});
}

void TnRuvDPeSocial::ZerarBaseTestes() {
  if (!confirmado_) return;
  GravarOperacao(eSocialRuv(Contexto()), "ESTAB", {"CODIGOEMPRESA", "CODIGOESTAB"}, {TnValor(codigoEmpresa_), TnValor(1)},
                 kOperacaoZerarBaseTestes, 0);
}

void TnRuvDPeSocial::ProcessarPreDados() {
  TnDMConexao& conexao = Contexto().Conexao();
  const bool monitor = eSocialRuv(Contexto()).GetUsarMonitorTransmissaoEventos();
  Linha(std::string("=> NOMECONEXAO: ") + (conexao.PegarTipoCon() == 3 ? "PostgreSQL" : "Firebird"));
  Linha("=> DATABASEFILE: " + conexao.Banco());
  Linha("=> ORDEMHISTORICO: " + ExecutarSQL(conexao, kSqlContarHistorico)->Fields(0).Valor().ComoString());
  Linha("=> ORDEMHISTORICOPREDADOS: " + ExecutarSQL(conexao, kSqlContarPreDados)->Fields(0).Valor().ComoString());
  Linha("=> INÍCIO DO PROCESSO");
  Linha("==>SANEAMENTO DOS PRÉ-DADOS");
  RodarProcesso(monitor ? "TnDPPreDadosSaneamento" : "TnDPPreDadosSaneamentoAntigo",
                {{"pCodigoEmpresa", "0"}, {"pEscrituracao", "0"}, {"pTipoAmbiente", "0"}});
  Linha("==> GERAÇÃO DOS PRÉ-DADOS");
  const std::string geracao = monitor ? "TnDPPreDadosGeracaoTransacao" : "TnDPPreDadosGeracaoTransacaoAntigo";
  for (int empresa : Empresas()) {
    Linha("===> EMPRESA " + std::to_string(empresa));
    try {
      if (!EmpresaPodeTrabalhar(empresa)) {
        Linha("===> ABORTADO POIS A EMPRESA ESTÁ BLOQUEADA NAS CONFIGURAÇÕES DO ESOCIAL===");
        continue;
      }
      Linha("===> GERAÇÃO OK ===");
      RodarProcesso(geracao, {{"pCodigoEmpresa", std::to_string(empresa)}, {"pEscrituracao", "1"}, {"pTipoAmbiente", "0"}});
    } catch (const std::exception& e) {
      Linha(std::string("===> ") + e.what());
    }
  }
  Linha("=> FIM DO PROCESSO");
  if (EhCloud()) nShowMessage("Pré-Dados gerado com sucesso.");
}

// A lot's processing return typed into the memo, applied as the live query
// step applies the service's answer, then its totalisers kept; only for a
// company that may work.
void TnRuvDPeSocial::ProcessarRetornoManual() {
  const std::vector<int> empresas = Empresas();
  if (empresas.empty() || !EmpresaPodeTrabalhar(empresas.front())) return;
  const int empresa = empresas.front();
  const std::string texto(ApararEspacos(GetControlValues("pTransacao")));
  std::int64_t lote = 0;
  if (std::from_chars(texto.data(), texto.data() + texto.size(), lote).ec != std::errc{}) lote = 0;
  const std::string retorno = GetControlValues("pMemo");
  TnDMConexao& conexao = Contexto().Conexao();
  // The lot's reader fills fresh lists and the lot's outcome is written as
  // the live query step writes it.
  TnControleLoteeSocialAntigo(conexao, empresa).ProcessarRetornoConsulta(lote, retorno, evento_);
  if (eSocialRuv(Contexto()).GetUsarMonitorTransmissaoEventos()) {
    if (!nFindClass(kClasseAcoesPorEvento)) {
      Linha(std::string("Ações por evento não executadas: a classe ") + kClasseAcoesPorEvento +
            " não está registrada nesta instalação.");
    } else {
      RodarProcesso(kClasseAcoesPorEvento, {{"pCodigoEmpresa", std::to_string(empresa)},
                                            {"pEvento", evento_},
                                            {"pCodigoESocialTransacaoLote", std::to_string(lote)}});
    }
  }
  for (const std::string& erro : TControleEventoRetorno(conexao, empresa).Executar(retorno).erros) Linha(erro);
}

// Every event of the list whose object reads through the shared cursors has
// them loaded; a failure is told and the walk goes on.
void TnRuvDPeSocial::TestarCursoresEventos() {
  const std::string tracos(50, '-');
  TnESocial& esocial = eSocialRuv(Contexto());
  for (const std::string& nome : MervikDigitalListaEventos()) {
    const auto evento = esocial.Evento(codigoEmpresa_, nome);
    if (!evento || !evento->UsaCursor()) continue;
    TneSocialCarregarCursoresEventos carregador(codigoEmpresa_, "1", evento.get());
    Linha(tracos);
    try {
      carregador.Processar();
      Linha("Sucesso ao carregar cursores do evento " + nome);
    } catch (const std::exception& e) {
      Linha("Falha ao carregar cursores do evento " + nome + ":\nErro: " + e.what());
    }
    Linha(tracos);
  }
}

// The GPS routines of the payroll for the workers of the diagnostic's
// company and competence; reads only.
void TnRuvDPeSocial::DiagnosticarRotinasGPS() {
  TnDMConexao& conexao = Contexto().Conexao();
  Linha("Início: " + MomentoCompacto(TnDataHora::Agora()));
  auto ds = ExecutarSQL(conexao, kSqlDiagnosticoGPS,
                        {{"CODIGOEMPRESA", kEmpresaDiagnostico}, {"COMPET", kCompetenciaDiagnostico}});
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int empresa = ds->FieldByName("CODIGOEMPRESA").Valor().ComoInteger();
    const int estab = ds->FieldByName("CODIGOESTAB").Valor().ComoInteger();
    const TnData compet = ds->FieldByName("COMPET").Valor().ComoData();
    const TnField& outra = ds->FieldByName("CODIGOOUTEMP");
    const int outraEmpresa = outra.EhNulo() ? 0 : outra.Valor().ComoInteger();
    const std::string classificacao = TextoOuVazio(ds->FieldByName("CLASSIFORGAN"));
    Linha("PegarPercGPSDirAuton:  " +
          PegarPercGPSDirAuton(conexao, empresa, estab, compet, outraEmpresa, classificacao).ParaTexto());
    Linha("PegarPercParteEmpresa: " +
          PegarPercParteEmpresa(conexao, empresa, estab, compet, outraEmpresa, classificacao).ParaTexto());
    Linha("PegarCodigoTabGPS:     " +
          std::to_string(PegarCodigoTabGPS(conexao, empresa, estab, compet, outraEmpresa, classificacao)));
  }
  Linha("Fim: " + MomentoCompacto(TnDataHora::Agora()));
}

// The log is saved as "Retorno.SQL" only into a folder that exists.
void TnRuvDPeSocial::TestarSQLEventos() {
  using TnTeste = TnSingleton<TeSocialTestsDataset>;
  try {
    TnTeste::GetInstance()->ExecutarTodosDatasetseSocial();
    const std::string log = TnTeste::GetInstance()->Retornos();
    Linha(log);
    std::error_code erro;
    if (EhWeb() || EhHttp()) {
      // The folder would be the server's: the web client gets the file.
      OferecerArquivo("Retorno.SQL", log, "text/plain");
    } else if (!pasta_.empty() && std::filesystem::is_directory(pasta_, erro)) {
      std::ofstream arquivo(pasta_ + "Retorno.SQL", std::ios::binary);
      arquivo << log;
      if (!arquivo) throw std::runtime_error("Não foi possível gravar " + pasta_ + "Retorno.SQL.");
    }
  } catch (...) {
    TnTeste::ReleaseInstance();
    throw;
  }
  TnTeste::ReleaseInstance();
}

void TnRuvDPeSocial::ExecutarEventosAutomaticos() {
  if (!eSocialRuv(Contexto()).GetUsarMonitorTransmissaoEventos()) {
    for (const char* classe : {"TneSocialControleContratoExperienciaAntigo", "TneSocialControleAvisoPrevioFuturoAntigo",
                               "TneSocialControleAfastamentoAntigo", "TneSocialControleDependenteEhDependenteIRAntigo"})
      RodarProcesso(classe, {});
    return;
  }
  static const std::pair<const char*, const char*> kControles[] = {
      {"Processando Contrato Experiência", "TneSocialControleContratoExperiencia"},
      {"Processando Aviso Prévio Futuro", "TneSocialControleAvisoPrevioFuturo"},
      {"Processando Afastamentos", "TneSocialControleAfastamento"},
      {"Processando Dependentes de IR", "TneSocialControleDependenteEhDependenteIR"}};
  for (int empresa : Empresas()) {
    Linha("Processando Empresa " + std::to_string(empresa));
    for (const auto& [linha, classe] : kControles) {
      Linha(linha);
      RodarProcesso(classe, {{"pCodigoEmpresa", std::to_string(empresa)}});
    }
  }
}

// Every company given (all without any) goes to the test environment: its
// transactions to environment 2, and one configuration row, its earliest,
// dated as the test base expects, environment 2 and phase 1. The earlier
// rows' removal comes first so that the earliest row may take the date even
// when another row already holds it.
void TnRuvDPeSocial::LimparTransacoesProducao() {
  if (!confirmado_) {
    Linha("Operação cancelada.");
    return;
  }
  TnDMConexao& conexao = Contexto().Conexao();
  const int tipoCon = conexao.PegarTipoCon();
  ExecutarSQLDireto(conexao,
                    "UPDATE ESOCIALTRANSACAO SET TIPOAMBIENTE = :TIPOAMBIENTE WHERE TIPOAMBIENTE <> :TIPOAMBIENTE" +
                        FiltroEmpresas(empresas_, {}, tipoCon),
                    {{"TIPOAMBIENTE", kAmbienteProducaoRestrita}});
  ExecutarSQLDireto(conexao,
                    "DELETE FROM ESOCIALCFG A1 WHERE A1.DATAINICIAL > (SELECT MIN(A2.DATAINICIAL) FROM ESOCIALCFG A2 "
                    "WHERE A2.CODIGOEMPRESA = A1.CODIGOEMPRESA)" +
                        FiltroEmpresas(empresas_, "A1", tipoCon));
  ExecutarSQLDireto(conexao,
                    "UPDATE ESOCIALCFG SET TIPOAMBIENTE = :TIPOAMBIENTE, FASEAMENTO = :FASEAMENTO, "
                    "DATAINICIAL = :DATAINICIAL WHERE 1 = 1" +
                        FiltroEmpresas(empresas_, {}, tipoCon),
                    {{"TIPOAMBIENTE", kAmbienteProducaoRestrita}, {"FASEAMENTO", 1}, {"DATAINICIAL", kDataInicialTestes}});
  const std::string empresas = empresas_.empty() ? "1.." : empresas_;
  TnESocial& esocial = eSocialRuv(Contexto());
  ReiniciarESocial(esocial, empresas, true);
  ReiniciarAmbienteReinf(esocial, empresas);
}

void TnRuvDPeSocial::CriarEstruturaHistorico() {
  if (!confirmado_) {
    Linha("Cancelada a criação da estrutura de histórico.");
    return;
  }
  throw std::runtime_error("A conversão da estrutura de histórico não está disponível nesta instalação.");
}

void TnRuvDPeSocial::PrepararAmbienteTestes() {
  TnDMConexao& conexao = Contexto().Conexao();
  TnESocial& esocial = eSocialRuv(Contexto());
  const int monitor = escrituracaoOuMonitor_ == 1 ? 1 : 0;
  Linha("> Preparando ambiente de testes do eSocial...");
  TnReinicioESocial feito;
  const std::vector<int> empresas = Empresas();
  for (int empresa : empresas) {
    Linha(">> Ambiente de testes do eSocial preparado com sucesso para a empresa " + std::to_string(empresa) + "...");
    ExecutarSQLDireto(conexao, kSqlZerarAmbienteEmpresa,
                      {{"TIPOAMBIENTE", kAmbienteProducaoRestrita}, {"FASEAMENTO", 1}, {"BLOQUEIO", 1},
                       {"CODIGOEMPRESA", empresa}});
    ExecutarSQLDireto(conexao, kSqlTransacoesEmpresa,
                      {{"TIPOAMBIENTE", kAmbienteProducaoRestrita}, {"CODIGOEMPRESA", empresa}});
    LigarMonitorTransmissao(conexao, monitor == 1);
    const TnReinicioESocial r = ReiniciarESocial(esocial, std::to_string(empresa), excluirTransExist_);
    feito.configuracao |= r.configuracao;
    feito.transacoesExcluidas |= r.transacoesExcluidas;
    feito.faseamento |= r.faseamento;
    feito.historicoExcluido.insert(r.historicoExcluido.begin(), r.historicoExcluido.end());
    feito.pagamentosReiniciados.insert(r.pagamentosReiniciados.begin(), r.pagamentosReiniciados.end());
    esocial.PegarCFGServico(true);
    esocial.AtualizarEmpresas(kAmbienteTodos, empresa, empresa);
  }
  Linha("> Faça Logoff para carregar corretamente os menus...");
  if (empresas.empty()) return;
  const std::string m = std::to_string(monitor);
  for (const char* l : {"==========", "> Etapas executadas por empresa: ",
                        ">> Atualizando Campo TIPOAMBIENTE=2 da tabela ESOCIALCFG...",
                        ">> Atualizando Campo FASEAMENTO=1 da tabela ESOCIALCFG...",
                        ">> Atualizando Campo BLOQUEIOESOCIAL=1 da tabela ESOCIALCFG...",
                        ">> Atualizando Campo TIPOAMBIENTE=2 da tabela ESOCIALTRANSACAO..."})
    Linha(l);
  Linha(">> Atualizando Campo USARMONITORTRANSMISSAOEVENTO=" + m + " da tabela OPCAOSISTEMA...");
  Linha(">> Atualizando Campo ATIVO=" + m + " da tabela ESOCIALCFGSERVICO...");
  Linha(feito.transacoesExcluidas ? ">> Excluindo registros da tabela ESOCIALTRANSCAO..."
                                  : ">> Registros da tabela ESOCIALTRANSCAO mantidos...");
  for (const char* t : {"ORDEMHISTORICO", "ORDEMHISTORICOPREDADOS"})
    if (feito.historicoExcluido.contains(t)) Linha(std::string(">> Excluindo registros da tabela ") + t + "...");
  if (feito.configuracao) Linha(">> Atualizando campo GEROUINICIAIS=0 na tabela ESOCIALCFG...");
  if (feito.faseamento) Linha(">> Atualizando campo GEROUINICIAIS=0 na tabela FASEAMENTOESOCIAL...");
  for (const char* t : {"FUNCPERCALCULO", "TERCEIROPGTO", "RECIBOINTERMITENTE"})
    if (feito.pagamentosReiniciados.contains(t))
      Linha(std::string(">> Atualizando campos GEROUTRANSACAOESOCIAL1200=0 e GEROUTRANSACAOESOCIAL1210=0 na tabela ") +
            t + "...");
}

}  // namespace ostrel

namespace nRuvDPeSocial_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.sqls = {{ostrel::kSqlZerarAmbienteEmpresa, ostrel::kTextoZerarAmbienteEmpresa},
                                             {ostrel::kSqlTransacoesEmpresa, ostrel::kTextoTransacoesEmpresa},
                                             {ostrel::kSqlMonitor, ostrel::kTextoMonitor},
                                             {ostrel::kSqlServico, ostrel::kTextoServico},
                                             {ostrel::kSqlContarHistorico, ostrel::kTextoContarHistorico},
                                             {ostrel::kSqlContarPreDados, ostrel::kTextoContarPreDados},
                                             {ostrel::kSqlDiagnosticoGPS, ostrel::kTextoDiagnosticoGPS.c_str()}}},
                                   fw::Classe<ostrel::TnRuvDPeSocial>(ostrel::kFatosFolha));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPeSocial_U
