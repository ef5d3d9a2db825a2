#include "nRuvDMImpXMLPagamentos_U.h"

#include <stdexcept>

#include "nRuvSqleSocialTransacao_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nUtilEventoESocial_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nContratosPorCPF_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

namespace {

constexpr TnFatosClasse kFatosImpXMLPagamentos{
    .caption = "Importação Pagamentos",
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "IMPXMLPAGAMENTOS",
    .sql = "SELECT I.CODIGOEMPRESA, I.IDEVENTO, FC.CODIGOFUNCCONTR, I.CPFTRAB, FP.NOMEFUNC, I.NRINSC, I.IDEDMDEV, "
           "I.DTPGTO, I.INDRETIF, I.NRRECIBO, I.PERAPUR, I.TPPGTO, I.PERREF, I.VRLIQ, I.SEQIMPORTACAO, "
           "I.DTHORAPROCESSAMENTO, I.CODIGOTRANSACAO, I.VERSAOLEIAUTE "
           "FROM IMPXMLPAGAMENTOS I "
           "LEFT JOIN FUNCPESSOA FP ON SUBSTRING(REPLACE(FP.CPFFUNC, '.', '') FROM 1 FOR 9) = "
           "SUBSTRING(REPLACE(I.CPFTRAB, '.', '') FROM 1 FOR 9) "
           "LEFT JOIN FUNCCONTRATO FC ON FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA "
           "AND FC.CODIGOEMPRESA = I.CODIGOEMPRESA "
           "ORDER BY I.IDEVENTO, I.CODIGOEMPRESA, I.CPFTRAB, I.NRINSC, I.IDEDMDEV, I.DTPGTO"};

constexpr const char* kEventoS1210 = "S-1210";
constexpr const char* kGerador = "GEN_CODIGOESOCIALTRANSACAO";

constexpr const char* kTransacaoDoRecibo =
    "SELECT MAX(CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :CODIGOEMPRESA "
    "AND RECIBO = :RECIBO";
constexpr const char* kGuardarTransacao =
    "UPDATE IMPXMLPAGAMENTOS SET CODIGOTRANSACAO = :CODIGOTRANSACAO WHERE CODIGOEMPRESA = :CODIGOEMPRESA "
    "AND IDEVENTO = :IDEVENTO AND CPFTRAB = :CPFTRAB";

// The company's transaction already carrying the receipt; 0 for none.
std::int64_t TransacaoDoRecibo(TnDMConexao& conexao, int empresa, const std::string& recibo) {
  if (recibo.empty()) return 0;
  auto ds = conexao.Abrir(kTransacaoDoRecibo, {{"CODIGOEMPRESA", TnValor(empresa)}, {"RECIBO", TnValor(recibo)}});
  const TnField& f = ds->Fields(0);
  return ds->Eof() || f.EhNulo() ? 0 : f.ComoInt64();
}

std::optional<std::int64_t> NovaTransacao(TnDMConexao& conexao, const TnPagamentoImportado& p, TnData compet) {
  const std::string cpf = FormatarInscrFederal(tifCPF, SomenteDigitos(p.cpfTrab));
  const std::int64_t codigo = PegarProximaSequence(conexao, kGerador);
  const TnDataHora agora = TnDataHora::Agora();
  TnRuvSqleSocialTransacao transacao(conexao);
  const std::int64_t linhas = transacao.Salvar({
      .codigoEmpresa = p.codigoEmpresa,
      .codigoTransacao = codigo,
      .codigoEvento = kEventoS1210,
      .origem = "Portabilidade Tabela: IMPXMLPAGAMENTOS CODIGOEMPRESA= " + std::to_string(p.codigoEmpresa) +
                " CODIGOFUNCCONTR= " + ListaCodigosContratoPorCPF(conexao, p.codigoEmpresa, cpf),
      .codigoUsuario = TnContextoHost::Atual().CodigoUsuario(),
      .codigoAmbiente = eSocialRuv().PegarCFGEmpresa(p.codigoEmpresa, std::nullopt, true).tipoAmbiente,
      .dataHoraLcto = agora,
      .dataInicialEnvio = agora,
      .dataEnvio = agora,
      .dataInicioAtividade = TneSocialUtil::PegarProximaDataInicialEnvio(p.codigoEmpresa, agora, kEventoS1210).Data(),
      .versaoEsocial = p.versaoLeiaute,
      .recibo = p.nrRecibo.empty() ? TnValor() : TnValor(p.nrRecibo),
  });
  if (linhas != 1) return std::nullopt;
  const std::optional<int> contrato = CodigoContratoPorCPF(conexao, p.codigoEmpresa, cpf);
  if (!contrato)
    throw std::runtime_error("Nenhum contrato da empresa " + std::to_string(p.codigoEmpresa) + " com o CPF " + cpf);
  TnRuvSqleSocialTransacaoS1210 chave(conexao);
  if (chave.Salvar(p.codigoEmpresa, codigo, compet, cpf, TnValor(*contrato)) != 1) return std::nullopt;
  return codigo;
}

}  // namespace

TnData CompetenciaDePerApur(std::string_view perApur) {
  const std::string texto = std::string(ApararEspacos(perApur));
  const bool forma = texto.size() == 7 && texto[4] == '-' && SomenteDigitos(texto).size() == 6;
  const int mes = forma ? std::stoi(texto.substr(5, 2)) : 0;
  if (!forma || mes < 1 || mes > 12) throw std::invalid_argument("Competência inválida: " + texto);
  return TnData::DeAnoMesDia(std::stoi(texto.substr(0, 4)), mes, 1);
}

std::optional<std::int64_t> GerarTransacaoPagamento(TnDMConexao& conexao, const TnPagamentoImportado& pagamento) {
  const TnData compet = CompetenciaDePerApur(pagamento.perApur);
  std::optional<std::int64_t> codigo;
  if (const std::int64_t existente = TransacaoDoRecibo(conexao, pagamento.codigoEmpresa, pagamento.nrRecibo);
      existente > 0)
    codigo = existente;
  else
    codigo = NovaTransacao(conexao, pagamento, compet);
  if (!codigo) return std::nullopt;
  conexao.Executar(kGuardarTransacao, {{"CODIGOTRANSACAO", TnValor(*codigo)},
                                       {"CODIGOEMPRESA", TnValor(pagamento.codigoEmpresa)},
                                       {"IDEVENTO", TnValor(pagamento.idEvento)},
                                       {"CPFTRAB", TnValor(pagamento.cpfTrab)}});
  return codigo;
}

void TnRuvDMImpXMLPagamentos::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  CriarToolButton(ActionsDataSet(), kBotaoGerarTransacao1210, kCaptionGerarTransacao1210,
                  {.hint = kCaptionGerarTransacao1210, .onExecute = [this](TnAction&) { GerarTransacoes(); }});
}

void TnRuvDMImpXMLPagamentos::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  HabilitaDesabilitaActions(ActionsDataSet(), {TnDataSetAction::Insert, TnDataSetAction::Delete}, false);
  for (const char* oculto : {"IDEVENTO", "NRINSC", "IDEDMDEV", "INDRETIF", "NRRECIBO", "TPPGTO", "PERREF",
                             "SEQIMPORTACAO", "DTHORAPROCESSAMENTO", "CODIGOTRANSACAO", "VERSAOLEIAUTE"})
    EdVisibleField(oculto, false);
  struct TnRotulo {
    const char* campo;
    const char* legenda;
  };
  for (const TnRotulo& r : {TnRotulo{"CODIGOEMPRESA", "Empresa"}, TnRotulo{"CODIGOFUNCCONTR", "Contrato do Empregado"},
                            TnRotulo{"CPFTRAB", "CPF"}, TnRotulo{"NOMEFUNC", "Funcionário"},
                            TnRotulo{"DTPGTO", "Data do Pagamento"}, TnRotulo{"PERAPUR", "Competência"},
                            TnRotulo{"VRLIQ", "Valor Líquido"}})
    if (TnField* f = nClientDataSet().FindField(r.campo)) f->DisplayLabel = r.legenda;
  if (TnField* f = nClientDataSet().FindField("VRLIQ")) f->DisplayFormat = "#,###.00";
}

void TnRuvDMImpXMLPagamentos::GerarTransacoes() {
  TnClientDataSet& ds = nClientDataSet();
  TnDMConexao& conexao = Contexto().Conexao();
  ds.DisableControls();
  for (ds.First(); !ds.Eof(); ds.Next()) {
    const TnField& codigo = ds.FieldByName("CODIGOTRANSACAO");
    if (!codigo.EhNulo() && codigo.ComoInt64() > 0) continue;
    const TnPagamentoImportado pagamento{.codigoEmpresa = ds.FieldByName("CODIGOEMPRESA").ComoInteger(),
                                         .idEvento = ds.FieldByName("IDEVENTO").ComoString(),
                                         .cpfTrab = ds.FieldByName("CPFTRAB").ComoString(),
                                         .nrRecibo = ds.FieldByName("NRRECIBO").ComoString(),
                                         .perApur = ds.FieldByName("PERAPUR").ComoString(),
                                         .versaoLeiaute = ds.FieldByName("VERSAOLEIAUTE").Valor()};
    conexao.StartTransaction(1);
    try {
      GerarTransacaoPagamento(conexao, pagamento);
      conexao.Commit(1);
    } catch (const std::exception& e) {
      conexao.RollBack(1);
      nMessageDlg(kMsgErroGerarTransacao + ds.FieldByName("CODIGOFUNCCONTR").ComoString() +
                      " PerApur: " + pagamento.perApur + ": " + e.what(),
                  TnTipoDialogo::Erro, {"Ok"});
    }
  }
  nMessageDlg(kMsgGeracaoConcluida, TnTipoDialogo::Informacao, {"Ok"});
  Refresh();
  ds.First();
  ds.EnableControls();
}

}  // namespace corvane

namespace nRuvDMImpXMLPagamentos_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMImpXMLPagamentos>(corvane::kFatosImpXMLPagamentos));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMImpXMLPagamentos_U
