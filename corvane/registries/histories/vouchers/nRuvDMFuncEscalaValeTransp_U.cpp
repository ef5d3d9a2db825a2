#include "nRuvDMFuncEscalaValeTransp_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"
#include "corvane/registries/histories/contract/nRuvDMCDSDataInicial_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {
constexpr TnFatosClasse kFatosFuncEscalaValeTransp{
    .categoria = menu::kHistoricoValeTransporte,
    .caption = "Vale Transporte",
    .ordem = 10,
    .tabela = "FUNCESCALAVALETRANSP",
    .sql = "SELECT T.* FROM FUNCESCALAVALETRANSP T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL"};
constexpr TnFatosClasse kFatosConsultaFuncEscalaValeTransp = ConsultaDe(
    kFatosFuncEscalaValeTransp,
    {.categoria = menu::kConsultaHistoricos,
     .caption = "Vale Transporte",
     .ordem = 20,
     .direito = TnDireitoClasse::NaoControlado,
     .web = false,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, CAST(P.NOMEFUNC AS VARCHAR(70)) NOMEFUNC, T.DATAINICIAL, "
            "T.DATAFINAL, T.CODIGOESCVT FROM FUNCESCALAVALETRANSP T JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = "
            "T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = "
            "C.CODIGOFUNCPESSOA ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL",
     .criarMenu = false});

// Quantities of the scale for the contract whose period holds the binding's
// end, the binding starting within it and not before the admission.
constexpr const char* kTextoFuncEscalaValeTransp01 =
    "SELECT {LIMIT(0, 1)} Q.COMPET FROM QTDEVTRANSP Q JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = Q.CODIGOEMPRESA AND "
    "C.CODIGOFUNCCONTR = Q.CODIGOFUNCCONTR WHERE Q.CODIGOEMPRESA = :PCODIGOEMPRESA AND Q.CODIGOFUNCCONTR = "
    ":PCODIGOFUNCCONTR AND Q.CODIGOESCVT = :PCODIGOESCVT AND :PDATAINICIAL >= Q.DATAINICIAL AND :PDATAINICIAL >= "
    "C.DATAADM AND :PDATAFINAL >= Q.DATAINICIAL AND :PDATAFINAL <= Q.DATAFINAL";

// The saved value of a field: what the row held before this edit (null on
// a new row).
TnValor Salvo(const TnField& campo) {
  return campo.DataSet().State() == TnDataSetState::dsInsert ? TnValor() : campo.OldValue();
}
}  // namespace

void VerificarEscalaVTCalculada(TnDMClientDataSet& dm) {
  const TnClientDataSet& ds = dm.nClientDataSet();
  if (!ds.EmEdicao() && ds.IsEmpty()) return;
  const TnValor escala = Salvo(ds.FieldByName("CODIGOESCVT"));
  const TnValor inicio = Salvo(ds.FieldByName("DATAINICIAL"));
  const TnValor fim = Salvo(ds.FieldByName("DATAFINAL"));
  if (escala.EhNulo() || inicio.EhNulo() || fim.EhNulo()) return;
  auto achado = ExecutarSQL(kSQLFuncEscalaValeTransp01,
                            {{"PCODIGOEMPRESA", ds.FieldByName("CODIGOEMPRESA").Valor()},
                             {"PCODIGOFUNCCONTR", ds.FieldByName("CODIGOFUNCCONTR").Valor()},
                             {"PCODIGOESCVT", escala},
                             {"PDATAINICIAL", inicio},
                             {"PDATAFINAL", fim}},
                            1);
  if (!achado->IsEmpty()) throw std::runtime_error(kMsgHistoricoVTCalculado);
}

// Under a contract the contract is the master's: it is not shown.
void TnRuvDMFuncEscalaValeTransp::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  OcultarContratoDoMestre(*this, campo);
}

void TnRuvDMFuncEscalaValeTransp::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  if (!campo) CarimbarAuditoriaHistorico(nClientDataSet());
}

void TnRuvDMFuncEscalaValeTransp::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  AplicarModoDetalheHistorico(*this, true);
  CriarAcaoImprimir(*this, "nruvRRFuncEscalaValeTransp");
}

void TnRuvDMFuncEscalaValeTransp::ValidarDado() {
  VerificarEscalaVTCalculada(*this);
  TnDMClientDataSet::ValidarDado();
  CarimbarAuditoriaHistorico(nClientDataSet());
  ChecarAdmissaoERescisao();
}

// The admission day and the termination day themselves are accepted.
void TnRuvDMFuncEscalaValeTransp::ChecarAdmissaoERescisao() {
  const TnField& inicio = nClientDataSet().FieldByName("DATAINICIAL");
  if (inicio.EhNulo()) return;
  const TnValores datas = EdFindValueDataSetLookup("CODIGOFUNCCONTR", "DATAADM;DATADEM");
  if (datas.size() < 2) return;
  const TnData dataInicial = inicio.ComoData();
  if (!datas[0].EhNulo() && dataInicial < datas[0].ComoData())
    throw EnField("DATAINICIAL", kMsgHistoricoVTAntesAdmissao);
  if (!datas[1].EhNulo() && dataInicial > datas[1].ComoData())
    throw EnField("DATAINICIAL", kMsgHistoricoVTAposRescisao);
}

void TnRuvDMFuncEscalaValeTransp::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  VerificarEscalaVTCalculada(*this);
}

void TnRuvDCFuncEscalaValeTransp::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  RotularCampoJuntado(nClientDataSet(), "NOMEFUNC", "Nome Funcionário");
}

void TnRuvDCFuncEscalaValeTransp::nClientDataSetBeforeDelete() {
  TnDMConsulta::nClientDataSetBeforeDelete();
  VerificarEscalaVTCalculada(*this);
}

}  // namespace corvane

namespace nRuvDMFuncEscalaValeTransp_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {.sqls = {{corvane::kSQLFuncEscalaValeTransp01, corvane::kTextoFuncEscalaValeTransp01}}},
    fw::Classe<corvane::TnRuvDMFuncEscalaValeTransp>(corvane::kFatosFuncEscalaValeTransp),
    fw::Classe<corvane::TnRuvDCFuncEscalaValeTransp>(corvane::kFatosConsultaFuncEscalaValeTransp));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncEscalaValeTransp_U
