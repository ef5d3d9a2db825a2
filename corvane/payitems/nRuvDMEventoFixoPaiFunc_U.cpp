#include "nRuvDMEventoFixoPaiFunc_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosEventoFixoPaiFunc{
    .categoria = menu::kEventosFixos,
    .caption = kCaptionEventoFixoPaiFunc,
    .ordem = 20,
    .tabela = "EVENTOFIXO",
    .sql = "SELECT T.* FROM EVENTOFIXO T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.SEQ"};

// The active company's rows; its code is bound when the rows are read.
constexpr const char* kParametroEmpresaAtiva = "EmpresaAtiva";
constexpr TnFatosClasse kFatosConsultaEventoFixoPaiFunc = ConsultaDe(
    kFatosEventoFixoPaiFunc,
    {.categoria = menu::kConsultaEventosFixos,
     .caption = kCaptionEventoFixoPaiFunc,
     .ordem = 20,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.*, P.NOMEFUNC FROM EVENTOFIXO T "
            "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR "
            "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
            "WHERE T.CODIGOEMPRESA = :EmpresaAtiva "
            "ORDER BY T.CODIGOEMPRESA, T.SEQ, T.CODIGOFUNCCONTR"});

}  // namespace

// ---------------------------------------------------------------- life cycle

// In the web client the company is not typed, and the contract is looked up
// with the worker's name and tax number.
void TnRuvDMEventoFixoPaiFunc::DepoisConfigurar() {
  TnRuvDMEventoFixoPai::DepoisConfigurar();
  if (!EhCloud()) return;
  GetDefinicao("CODIGOEMPRESA").SetEnabled(false);
  TnFieldDefinicao& contrato = GetDefinicao("CODIGOFUNCCONTR");
  contrato.SetLinkLookupResultField("NOMEFUNC;CPFFUNC");
  contrato.SetLinkLookupDataSetNome("nRuvDCFuncContratoEstab");
}

// ---------------------------------------------------------------- lookup twin

void TnRuvDCEventoFixoPaiFunc::PrepararSQL(std::string& sql, TnParametros& parametros) {
  TnDMConsulta::PrepararSQL(sql, parametros);
  parametros.Adicionar(kParametroEmpresaAtiva, PegarEmpresaAtiva());
}

void TnRuvDCEventoFixoPaiFunc::ConfigurarCampo(TnField* campo) {
  TnDMConsulta::ConfigurarCampo(campo);
  if (TnField* f = nClientDataSet().FindField("NOMEFUNC"); f && (!campo || campo == f))
    f->DisplayLabel = "Nome Funcionário";
}

}  // namespace corvane

namespace nRuvDMEventoFixoPaiFunc_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMEventoFixoPaiFunc>(corvane::kFatosEventoFixoPaiFunc),
    fw::Classe<corvane::TnRuvDCEventoFixoPaiFunc>(corvane::kFatosConsultaEventoFixoPaiFunc));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEventoFixoPaiFunc_U
