#include "nRuvDMFuncAula_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "corvane/registries/company/nRuvDMTipoAula_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kCampoDataAdm = "DATAADM";

constexpr TnFatosClasse kFatosFuncAula{.categoria = menu::kFuncionariosProfessores,
                                       .caption = "Valores Aula",
                                       .ordem = 10,
                                       .tabela = "FUNCAULA",
                                       .sql = "SELECT T.* FROM FUNCAULA T ORDER BY T.CODIGOEMPRESA, "
                                              "T.CODIGOFUNCCONTR, T.CODIGOTIPOAULA, T.DATAINICIAL"};
constexpr TnFatosClasse kFatosConsultaFuncAula = ConsultaDe(
    kFatosFuncAula,
    {.categoria = menu::kConsultaFuncionariosProfessores,
     .caption = "Valor Aula / Funcionário",
     .ordem = 10,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, T.CODIGOTIPOAULA, A.DESCRTIPOAULA, "
            "T.DATAINICIAL, T.VALORHORA FROM FUNCAULA T JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA "
            "AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = "
            "C.CODIGOFUNCPESSOA LEFT JOIN TIPOAULA A ON A.CODIGOTIPOAULA = T.CODIGOTIPOAULA ORDER BY "
            "T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOTIPOAULA, T.DATAINICIAL",
     .criarMenu = false});

bool CodigoPositivo(const TnClientDataSet& ds, const char* campo) {
  const TnField& f = ds.FieldByName(campo);
  return !f.EhNulo() && f.ComoInt64() > 0;
}

}  // namespace

void RecusarInclusaoRotinaAntiga(TnUpdateKind kind) {
  if (kind == TnUpdateKind::ukInsert) throw std::runtime_error(kMsgInclusaoRotinaAntiga);
}

void ChecarEmpresaHistoricoProfessor(const TnClientDataSet& ds) {
  if (!CodigoPositivo(ds, "CODIGOEMPRESA")) throw std::runtime_error(kMsgEmpresaInvalida);
}

void ChecarContratoHistoricoProfessor(const TnClientDataSet& ds) {
  if (!CodigoPositivo(ds, "CODIGOFUNCCONTR")) throw std::runtime_error(kMsgContratoInvalido);
}

void ChecarDataInicialHistoricoProfessor(const TnClientDataSet& ds) {
  const TnField& f = ds.FieldByName("DATAINICIAL");
  if (f.EhNulo() || f.ComoData() == TnData()) throw std::runtime_error(kMsgDataInicialVazia);
}

// ---------------------------------------------------------------- class values

// The contract's admission shown beside each row, there from the first open.
void TnRuvDMFuncAula::AntesConfigurar() {
  TnDMClientDataSetRescisao::AntesConfigurar();
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.FindField(kCampoDataAdm)) {
    TnField& f = ds.AdicionarCampo(kCampoDataAdm, {TnTipoCampo::TimeStamp}, TnFieldKind::fkCalculated);
    f.DisplayLabel = "Data Admissão";
  }
}

void TnRuvDMFuncAula::DataModuleCreate() {
  TnDMClientDataSetRescisao::DataModuleCreate();
  // The first open ran before the hooks: its rows have no admission yet.
  if (nClientDataSet().Active()) nClientDataSet().Refresh();
}

// The codes are checked before the lookups of the base, so that a code left
// at 0 gets its own refusal.
void TnRuvDMFuncAula::ValidarDado() {
  const TnClientDataSet& ds = nClientDataSet();
  ChecarEmpresaHistoricoProfessor(ds);
  ChecarContratoHistoricoProfessor(ds);
  if (!CodigoPositivo(ds, "CODIGOTIPOAULA")) throw std::runtime_error(kMsgTipoAulaInvalido);
  ChecarDataInicialHistoricoProfessor(ds);
  TnDMClientDataSetRescisao::ValidarDado();
}

void TnRuvDMFuncAula::nClientDataSetCalcFields() {
  TnDMClientDataSetRescisao::nClientDataSetCalcFields();
  TnField* admissao = nClientDataSet().FindField(kCampoDataAdm);
  if (!admissao) return;
  const TnValores v = EdFindValueDataSetLookup("CODIGOFUNCCONTR", "DATAADM");
  if (!v.empty() && !v[0].EhNulo()) admissao->DefinirValor(v[0]);
}

void TnRuvDMFuncAula::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  RecusarInclusaoRotinaAntiga(kind);
  TnDMClientDataSetRescisao::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
}

void TnRuvDCFuncAula::ConfigurarTabela() {
  TnRuvDCCDSDataInicial::ConfigurarTabela();
  GetDefinicao("DESCRTIPOAULA").SetDisplayLabel("Tipo Aula");
  TnClientDataSet& ds = nClientDataSet();
  ds.AddIndex("Nome / Tipo Aula", "CODIGOEMPRESA;NOMEFUNC;DESCRTIPOAULA;DATAINICIAL");
  ds.AddIndex("Contrato / Data Inicial", "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL");
}

}  // namespace corvane

namespace nRuvDMFuncAula_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFuncAula>(corvane::kFatosFuncAula),
                                   fw::Classe<corvane::TnRuvDCFuncAula>(corvane::kFatosConsultaFuncAula));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncAula_U
