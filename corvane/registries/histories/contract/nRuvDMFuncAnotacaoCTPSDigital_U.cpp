#include "nRuvDMFuncAnotacaoCTPSDigital_U.h"

#include <utility>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nConfirmacao_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosAnotacao{.categoria = menu::kHistoricos,
                                       .caption = "Anotações CTPS Digital",
                                       .ordem = 11,
                                       .web = false,
                                       .tabela = "FUNCANOTACAOCTPSDIGITAL",
                                       .sql =
                                           "SELECT T.* FROM FUNCANOTACAOCTPSDIGITAL T ORDER BY T.CODIGOEMPRESA, "
                                           "T.CODIGOFUNCCONTR, T.DATAINICIAL"};
constexpr TnFatosClasse kFatosAnotacaoDet{.categoria = menu::kHistoricos,
                                          .caption = "Anotações CTPS Digital Detalhe",
                                          .ordem = 11,
                                          .direito = TnDireitoClasse::NaoControlado,
                                          .web = false,
                                          .tabela = "FUNCANOTACAOCTPSDIGITALDET",
                                          .sql =
                                              "SELECT T.* FROM FUNCANOTACAOCTPSDIGITALDET T ORDER BY "
                                              "T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, T.SEQ",
                                          .criarMenu = false};
constexpr TnFatosClasse kFatosConsultaAnotacao = ConsultaDe(kFatosAnotacao, {.categoria = menu::kHistoricos,
                                                                             .caption = "Anotações CTPS Digital",
                                                                             .ordem = 11,
                                                                             .direito = TnDireitoClasse::NaoControlado,
                                                                             .web = false,
                                                                             .criarMenu = false});
constexpr TnFatosClasse kFatosConsultaAnotacaoDet =
    ConsultaDe(kFatosAnotacaoDet, {.categoria = menu::kHistoricos,
                                   .caption = "Anotações CTPS Digital Detalhe",
                                   .ordem = 11,
                                   .direito = TnDireitoClasse::NaoControlado,
                                   .web = false,
                                   .criarMenu = false});

constexpr const char* kLigacaoCabecalho = "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL";

// The lines stored under a header.
constexpr const char* kSQLFuncAnotacaoCTPSDigitalDet01 = "FuncAnotacaoCTPSDigitalDet01";
constexpr const char* kTextoFuncAnotacaoCTPSDigitalDet01 =
    "SELECT COUNT(*) FROM FUNCANOTACAOCTPSDIGITALDET WHERE CODIGOEMPRESA = :pCodigoEmpresa AND "
    "CODIGOFUNCCONTR = :pCodigoFuncContr AND DATAINICIAL = :pDataInicial";

// The warning beside the contract, the first field of the form.
class TnRotuloAvisoCTPSDigital : public TnRotuloStatus {
 public:
  explicit TnRotuloAvisoCTPSDigital(TnDMClientDataSet& dm) : TnRotuloStatus(dm, "CODIGOFUNCCONTR") {
    SetTexto(TextoAvisoCTPSDigital());
  }

 protected:
  void AoMudarEstado(TnClientDataSet&) override {}
};

// A header takes no line beyond the limit; lines already there (also more
// than the limit, brought by an import) stay editable.
void ChecarLimiteAnotacoes(const TnValor& empresa, const TnValor& contrato, const TnValor& dataInicial) {
  auto ds = ExecutarSQL(kSQLFuncAnotacaoCTPSDigitalDet01,
                        {{"pCodigoEmpresa", empresa}, {"pCodigoFuncContr", contrato}, {"pDataInicial", dataInicial}});
  if (!ds->IsEmpty() && ds->Fields(0).ComoInt64() >= kMaximoAnotacoesCTPSDigital)
    throw std::runtime_error(kMsgMaximoAnotacoesCTPSDigital);
}

}  // namespace

std::string TextoAvisoCTPSDigital() {
  std::string texto;
  for (const char* linha : kLinhasAvisoCTPSDigital) texto += (texto.empty() ? "" : "\n") + std::string(linha);
  return texto;
}

std::string PerguntaAnotacaoCTPSDigital() {
  std::string texto;
  for (const char* linha : kLinhasAvisoCTPSDigital) texto += " " + std::string(linha) + "\n";
  return texto + " Confirma a inclusão do registro?";
}

bool HabilitaCTPSDigital() { return ModosHostAtual().opcoes.habilitaCTPSDigital; }

// ---------------------------------------------------------------- header

void TnRuvDMFuncAnotacaoCTPSDigital::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                      const TnModulos& rodando) {
  TnAction* acao = AdicionarActionDe<TnRuvDMFuncAnotacaoCTPSDigital>(lista, kFatosAnotacao, executar, rodando);
  if (acao && !HabilitaCTPSDigital()) acao->SetCriarMenu(false).SetControlaDireito(false);
}

void TnRuvDMFuncAnotacaoCTPSDigital::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  TnInfoDetalhe linhas;
  linhas.classe = kClasseAnotacaoCTPSDigitalDet;
  linhas.camposMestre = linhas.camposDetalhe = kLigacaoCabecalho;
  linhas.titulo = "CTPS Digital do Trabalhador Detalhe";
  AddInfoDetalhe(std::move(linhas));
}

void TnRuvDMFuncAnotacaoCTPSDigital::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  aviso_ = std::make_unique<TnRotuloAvisoCTPSDigital>(*this);
}

void TnRuvDMFuncAnotacaoCTPSDigital::DataModuleDestroy() {
  aviso_.reset();
  TnDMClientDataSet::DataModuleDestroy();
}

// ---------------------------------------------------------------- lines

void TnRuvDMFuncAnotacaoCTPSDigitalDet::ValidarDado() {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.State() == TnDataSetState::dsInsert)
    ChecarLimiteAnotacoes(ds.FieldByName("CODIGOEMPRESA").Valor(), ds.FieldByName("CODIGOFUNCCONTR").Valor(),
                          ds.FieldByName("DATAINICIAL").Valor());
  if (!Importacao()) ConfirmarOuCancelar(PerguntaAnotacaoCTPSDigital(), false);
  TnDMClientDataSet::ValidarDado();
}

// Lines added together are counted again as each is written, so that a
// header never goes past the limit.
void TnRuvDMFuncAnotacaoCTPSDigitalDet::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind,
                                                                           bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (kind == TnUpdateKind::ukInsert)
    ChecarLimiteAnotacoes(PegarValorDelta(delta, "CODIGOEMPRESA"), PegarValorDelta(delta, "CODIGOFUNCCONTR"),
                          PegarValorDelta(delta, "DATAINICIAL"));
}

}  // namespace corvane

namespace nRuvDMFuncAnotacaoCTPSDigital_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {.sqls = {{corvane::kSQLFuncAnotacaoCTPSDigitalDet01, corvane::kTextoFuncAnotacaoCTPSDigitalDet01}}},
    fw::Classe<corvane::TnRuvDMFuncAnotacaoCTPSDigital>(corvane::kFatosAnotacao),
    fw::Classe<corvane::TnRuvDMFuncAnotacaoCTPSDigitalDet>(corvane::kFatosAnotacaoDet),
    fw::Classe<corvane::TnRuvDCFuncAnotacaoCTPSDigital>(corvane::kFatosConsultaAnotacao),
    fw::Classe<corvane::TnRuvDCFuncAnotacaoCTPSDigitalDet>(corvane::kFatosConsultaAnotacaoDet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncAnotacaoCTPSDigital_U
