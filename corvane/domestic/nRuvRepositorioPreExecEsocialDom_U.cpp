#include "nRuvRepositorioPreExecEsocialDom_U.h"

#include "nRuvCursoresDomesticas_U.h"

namespace corvane {

using namespace fw;

std::vector<TnCampoParam<TnRuvParPreExec>> TnRuvParPreExec::Campos() {
  return {{"PCODIGOEMPRESA", &TnRuvParPreExec::PCODIGOEMPRESA, TnTipoCampo::Integer},
          {"PCOMPET", &TnRuvParPreExec::PCOMPET, TnTipoCampo::Date},
          {"PTIPOAPURACAO", &TnRuvParPreExec::PTIPOAPURACAO, TnTipoCampo::Integer}};
}

std::int64_t TnRuvDatasetPreExecDomesticas::ExecutarPreExec(int ACodigoEmpresa, TnData ACompet, int ATipoApuracao) {
  return Executar([&](TnRuvParPreExec& p) {
    p.PCODIGOEMPRESA->DefinirValor(ACodigoEmpresa);
    p.PCOMPET->DefinirValor(ACompet);
    p.PTIPOAPURACAO->DefinirValor(ATipoApuracao);
  });
}

std::string TnRuvDatasetPreExecESocialDom::GetSql() {
  return "INSERT INTO PREEXECESOCIALDOM (CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, CODIGOSIT, TIPOVINCULO, "
         "CODIGOCATEG, CATEGORIA, CATEGESOCIAL, MATRICORIG, NOMEFUNC, NOMESOCIAL, CODIGOTIPOCALC, COMPET, "
         "CODIGOEMPRESA, VALOREVENTO, CODIGOEVENTO, DATAINICIAL, DESCREVENTO, CODIGOPROCED, PROCEDPERSONALIZADO, "
         "CODIGOESTRUT, REFEREVENTO, TIPOEVENTO, CAMPORESCISAO, CODIGOEVENTOHOMOLOGNET, EVENTOFORMARBASES, "
         "GERARESOCIAL, GRAVAREVENTO, ORIGEMDADO, CODIGOEVENTOESOCIAL, CODIGOEVENTOESOCIALDOMESTMEI, DATAPGTOFOLHA, "
         "TIPOAPURACAO) " +
         TnRuvSelectTrabalhadorDomestica::SQL_SELECT();
}

std::shared_ptr<IPreRepositorioEsocialDom> TnRuvRepositorioPreExecEsocialDom::New() {
  return std::make_shared<TnRuvRepositorioPreExecEsocialDom>();
}

std::int64_t TnRuvRepositorioPreExecEsocialDom::Excluir(TnData ACompet, int ACodigoEmpresa, int ATipoCalculo) {
  if (!FDatasetExcluir) FDatasetExcluir = std::make_unique<TnRuvDatasetPreDelExecESocialDom>();
  return FDatasetExcluir->Excluir(ACodigoEmpresa, ACompet, ATipoCalculo);
}

std::int64_t TnRuvRepositorioPreExecEsocialDom::Inserir(TnData ACompet, int ACodigoEmpresa, int ATipoCalculo) {
  if (!FDatasetInserir) FDatasetInserir = std::make_unique<TnRuvDatasetPreExecESocialDom>();
  return FDatasetInserir->Inserir(ACodigoEmpresa, ACompet, ATipoCalculo);
}

}  // namespace corvane
