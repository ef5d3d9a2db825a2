#include "nRuvDMFuncOutroContr_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nOrdensGrade_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/payroll/rules/nOutroContratoFolha_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

constexpr const char* kMsgProprioContrato = "Não é possível relacionar o próprio contrato.";
constexpr const char* kMsgOrdemCalculoRepetida = "Já existe cadastro com esta mesma Ordem de Cálculo";

constexpr TnFatosClasse kFatosFuncOutroContr{
    .categoria = menu::kFuncionariosCadastros,
    .caption = "Outros Contratos",
    .ordem = 65,
    .tabela = "FUNCOUTROCONTR",
    .sql = "SELECT T.* FROM FUNCOUTROCONTR T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.SEQ"};
constexpr TnFatosClasse kFatosConsultaFuncOutroContr = ConsultaDe(
    kFatosFuncOutroContr,
    {.categoria = menu::kConsultaFuncionariosCadastros,
     .caption = "Outro Contrato do Funcionário",
     .ordem = 80,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.*, P.NOMEFUNC, PO.NOMEFUNC AS NOMEFUNCOUTRO FROM FUNCOUTROCONTR T "
            "LEFT JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR "
            "LEFT JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
            "LEFT JOIN FUNCCONTRATO CO ON CO.CODIGOEMPRESA = T.CODIGOEMPRESAOUTRO AND "
            "CO.CODIGOFUNCCONTR = T.CODIGOFUNCCONTROUTRO "
            "LEFT JOIN FUNCPESSOA PO ON PO.CODIGOFUNCPESSOA = CO.CODIGOFUNCPESSOA "
            "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.SEQ"});

constexpr TnOrdemGrade kOrdensOutrosContratos[] = {
    {"Nome", "CODIGOEMPRESA;NOMEFUNC"},
    {"Nome Outro", "CODIGOEMPRESA;NOMEFUNCOUTRO"},
    {"Outro Contrato", "CODIGOEMPRESAOUTRO;CODIGOFUNCCONTROUTRO"},
};

}  // namespace

// ---------------------------------------------------------------- checks

void TnRuvDMFuncOutroContr::ValidarDado() {
  TnDMClientDataSetRescisao::ValidarDado();
  ChecarProprioContrato();
  ChecarInscricao();
  ChecarOrdemCalculo();
}

// The same contract number in another company is another worker's.
void TnRuvDMFuncOutroContr::ChecarProprioContrato() {
  const TnClientDataSet& ds = nClientDataSet();
  if (InteiroOuZero(ds.FieldByName("CODIGOEMPRESAOUTRO")) == InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")) &&
      InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTROUTRO")) == InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")))
    throw std::runtime_error(kMsgProprioContrato);
}

// Checked by its kind, mask or not; a row without a kind keeps what was typed.
void TnRuvDMFuncOutroContr::ChecarInscricao() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& inscricao = ds.FieldByName("INSCRFEDERAL");
  const std::string digitos = RemoveEditFormat(inscricao.EhNulo() ? std::string() : inscricao.ComoString());
  switch (InteiroOuZero(ds.FieldByName("TIPOINSCR"))) {
    case kInscricaoOutroCPF:
      if (!ValidarInscrFederal(tifCPF, digitos)) throw EnField("INSCRFEDERAL", kMsgCPFInvalido);
      break;
    case kInscricaoOutroCNPJ:
      if (!ValidarInscrFederal(tifCNPJ, digitos)) throw EnField("INSCRFEDERAL", kMsgCNPJInvalido);
      break;
    default:
      break;
  }
}

// The row itself may keep its order.
void TnRuvDMFuncOutroContr::ChecarOrdemCalculo() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& ordem = ds.FieldByName("ORDEMCALCULO");
  if (ordem.EhNulo()) return;
  const int seq = PegarSeqOrdemCalculo(InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")),
                                       InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")), ordem.ComoInteger());
  if (seq != kSemOutroContratoNaOrdem && seq != InteiroOuZero(ds.FieldByName("SEQ")))
    throw EnField("ORDEMCALCULO", kMsgOrdemCalculoRepetida);
}

void TnRuvDMFuncOutroContr::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  CorrigirDisplayLabel("SEQ");
}

// ---------------------------------------------------------------- lookup twin

void TnRuvDCFuncOutroContr::ConfigurarTabela() {
  TnDMConsultaRescisao::ConfigurarTabela();
  AdicionarOrdens(nClientDataSet(), kOrdensOutrosContratos);
}

void TnRuvDCFuncOutroContr::DepoisConfigurar() {
  TnDMConsultaRescisao::DepoisConfigurar();
  RotularCampoJuntado(nClientDataSet(), "NOMEFUNC", "Nome");
  RotularCampoJuntado(nClientDataSet(), "NOMEFUNCOUTRO", "Nome Outro Contrato");
}

}  // namespace corvane

namespace nRuvDMFuncOutroContr_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFuncOutroContr>(corvane::kFatosFuncOutroContr),
                                   fw::Classe<corvane::TnRuvDCFuncOutroContr>(corvane::kFatosConsultaFuncOutroContr));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncOutroContr_U
