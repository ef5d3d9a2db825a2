#include "nRuvDMFeriasAmpliadaDet_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMFeriasAmpliada_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosFeriasAmpliadaDet{
    .categoria = menu::kSindicatos,
    .caption = kCaptionFeriasAmpliadasDetalhe,
    .ordem = 50,
    .direitoDe = "TnRuvDMSindicato",
    .tabela = "SINDFERIASAMPLIADADET",
    .sql = "Select t_t.CODIGOSIND,t_t.DATAINICIAL,t_t.SEQ,t_t.ANODIREITO,t_t.DIASDIREITO from "
           "SINDFERIASAMPLIADADET t_t ORDER BY t_t.CodigoSind,t_t.DataInicial,t_t.SEQ"};
}  // namespace

void TnRuvDMFeriasAmpliadaDet::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOSIND") || IguaisSemCaixa(campo.Nome(), "DATAINICIAL")) NumerarNaRegra();
}

// A new row's sequence is proposed before its rule is known when it is typed
// outside the rule's form (the command line): it is proposed again within
// the rule once the union or the date is given.
void TnRuvDMFeriasAmpliadaDet::NumerarNaRegra() {
  TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsInsert) return;
  TnField& seq = ds.FieldByName("SEQ");
  seq.Clear();
  ConfigurarAutoValor(&seq);
}

}  // namespace corvane

namespace nRuvDMFeriasAmpliadaDet_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMFeriasAmpliadaDet>(corvane::kFatosFeriasAmpliadaDet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFeriasAmpliadaDet_U
