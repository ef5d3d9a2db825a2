#include "nRuvDMIMPXMLRespExameRelac_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosRespExameRelac{
    .caption = "Relacionamento Responsável Exame",
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "IMPXMLRESPEXAMERELAC",
    .sql = "SELECT T.* FROM IMPXMLRESPEXAMERELAC T ORDER BY T.CODIGOEMPRESA, T.CPFRESP"};
constexpr TnFatosClasse kFatosConsultaRespExameRelac = ListaDeEdicao(ConsultaDe(
    kFatosRespExameRelac, {.caption = "Relacionamento Responsável Exame", .direito = TnDireitoClasse::NaoControlado}));

constexpr int kResponsavelFuncionario = 1;

}  // namespace

void TnRuvDMIMPXMLRespExameRelac::DataModuleCreate() {
  TnRuvDMImpXMLRelacao::DataModuleCreate();
  LigarHandler("CODIGOFUNCCONTRRESP", [this](TnField& campo) { nClientDatasetCODIGOFUNCCONTRRESPChange(campo); });
  LigarHandler("CODIGOTERC", [this](TnField& campo) { nClientDatasetCODIGOTERCChange(campo); });
}

void TnRuvDMIMPXMLRespExameRelac::ValidarDado() {
  TnRuvDMImpXMLRelacao::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsEdit) return;
  const TnField& responsavel = ds.FieldByName("RESPONSAVEL");
  if (!responsavel.EhNulo() && responsavel.ComoInteger() == kResponsavelFuncionario)
    ExigirCodigoDoResponsavel("CODIGOFUNCCONTRRESP", "CODIGOTERC", kMsgResponsavelFuncionario);
  else
    ExigirCodigoDoResponsavel("CODIGOTERC", "CODIGOFUNCCONTRRESP", kMsgResponsavelTerceiro);
}

void TnRuvDMIMPXMLRespExameRelac::ExigirCodigoDoResponsavel(const char* exigido, const char* outro,
                                                           const char* mensagem) {
  TnClientDataSet& ds = nClientDataSet();
  {
    TnHandlerDesligado desligado(*this, outro);
    ds.FieldByName(outro).Clear();
  }
  if (ds.FieldByName(exigido).EhNulo()) throw EnField(exigido, mensagem);
}

}  // namespace corvane

namespace nRuvDMIMPXMLRespExameRelac_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, corvane::ClassePorNome<corvane::TnRuvDMIMPXMLRespExameRelac>(corvane::kFatosRespExameRelac),
    corvane::ClassePorNome<corvane::TnRuvDCIMPXMLRespExameRelac>(corvane::kFatosConsultaRespExameRelac));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMIMPXMLRespExameRelac_U
