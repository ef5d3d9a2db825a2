#include "nRuvDCFuncionario_U.h"

#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosFuncionario{
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "FUNCCONTRATO",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, P.CPFFUNC, T.CODIGOTIPOCONTR, T.DATAADM, "
           "T.DATADEM FROM FUNCCONTRATO T JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = T.CODIGOFUNCPESSOA "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR",
    .indice = "CODIGOEMPRESA;CODIGOFUNCCONTR"};

constexpr std::pair<const char*, const char*> kRotulosDCFuncionario[] = {
    {"CODIGOEMPRESA", "Empresa"}, {"CODIGOFUNCCONTR", "Contrato"}, {"NOMEFUNC", "Nome"},
    {"CPFFUNC", "CPF"},           {"DATAADM", "Data de Admissão"}, {"DATADEM", "Data de Demissão"}};

}  // namespace

void TnRuvDCFuncionario::DepoisConfigurar() {
  TnDMConsultaRescisao::DepoisConfigurar();
  for (const auto& [campo, rotulo] : kRotulosDCFuncionario)
    if (TnField* f = nClientDataSet().FindField(campo)) f->DisplayLabel = rotulo;
}

}  // namespace corvane

namespace nRuvDCFuncionario_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDCFuncionario>(corvane::kFatosFuncionario));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCFuncionario_U
