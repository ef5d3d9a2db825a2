/*
 * Closes control rows by hand, giving each the typed note, one shared time and the concluded
 * status through the repository. The rows come either from a dataset the caller associates or from
 * two hidden parameters read as parallel lists of companies and codes. ValidarDado has to pass
 * before Executar, which pairs the lists by position without checking them again.
 */
#include "nRuvDPDomesticasConcluidaIntervencao_U.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvRepositorioExecEsocialDom_U.h"
#include "nStatusDomesticasEnum_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

// The screen's right: whoever may not use the control may not close rows.
constexpr TnFatosClasse kFatosDomesticasConcluidaIntervencao{
    .categoria = menu::kAreaESocialDomesticas,
    .caption = "Domésticas Concluído com Intervenção",
    .direitoDe = "TnRuvDPControleTransmissaoESocialDomesticas"};

constexpr const char* kParamEmpresaDomesticas = "PEMPRESAORIGEM";
constexpr const char* kParamCodigoDomesticas = "PCODEXECESOCIALDOM";
constexpr const char* kParamObservacaoDomesticas = "POBSERVACAO";

// Keeps one number per list entry, in order, because the caller pairs companies and codes by
// position: "1;26" gives 1 and 26. Dropping an entry here would shift the pairs after it.
std::vector<int> InteirosDomesticas(const std::string& lista) {
  std::vector<int> valores;
  for (const std::string& parte : SepararLista(lista)) valores.push_back(InteiroDeTextoOuZero(ApararEspacos(parte)));
  return valores;
}

}  // namespace

// The two row lists stay hidden, as they are filled in by whoever opens the process and not typed.
// The note's field is wider than the limit, so the limit itself is enforced in ValidarDado.
void TnRuvDPDomesticasConcluidaIntervencao::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  Params().AddSeparador("Domésticas Concluído com Intervenção");
  Params().AddItem(kParamEmpresaDomesticas, "Empresa", {TnTipoCampo::String, 2000}).SetVisible(false);
  Params().AddItem(kParamCodigoDomesticas, "Código", {TnTipoCampo::String, 2000}).SetVisible(false);
  Params()
      .AddItem(kParamObservacaoDomesticas, "Observação", {TnTipoCampo::String, 2000}, TnControleParam::Memo)
      .SetRequired(true)
      .SetHint("Se aplica a todos os registros selecionados");
}

void TnRuvDPDomesticasConcluidaIntervencao::ValidarDado() {
  TnDMPowerParam::ValidarDado();
  // Counts characters, not bytes: 450 times "ç" takes 900 bytes and still passes. The prefix
  // Executar adds isn't counted; it has 27 characters, so up to 477 reach the repository.
  if (ContarCaracteresUTF8(GetControlValues(kParamObservacaoDomesticas)) > kTamanhoMaximoObservacaoDomesticas)
    throw std::runtime_error("A observação excede 450 caracteres.");
  // Executar uses a position in the codes to index the companies, so a shorter company list would
  // be read past its end. With a dataset the lists aren't used and may differ.
  if (!FClientDataSet && InteirosDomesticas(GetControlValues(kParamEmpresaDomesticas)).size() !=
                             InteirosDomesticas(GetControlValues(kParamCodigoDomesticas)).size())
    throw std::runtime_error("Empresas e códigos dos registros não se correspondem.");
}

void TnRuvDPDomesticasConcluidaIntervencao::Executar() {
  TnDMPowerParam::Executar();
  const std::string texto = "Concluído com Intervenção: " + GetControlValues(kParamObservacaoDomesticas);
  // Taken once, so all rows closed in one run carry the same time.
  const TnDataHora agora = TnDataHora::Agora();
  const auto repositorio = TnRuvRepositorioExecEsocialDom::New();
  auto concluir = [&](int codigo, int empresa) {
    repositorio->AtualizarConcluidoIntervencaoDomesticas(codigo, empresa, texto, agora,
                                                         ValorStatusDomesticas(TnStatusDomesticas::sConcluido));
  };
  // An associated dataset takes precedence over the parameters. The loop moves the caller's own
  // cursor and leaves it at the end.
  if (FClientDataSet) {
    for (FClientDataSet->First(); !FClientDataSet->Eof(); FClientDataSet->Next())
      concluir(FClientDataSet->FieldByName("CODEXECESOCIALDOM").ComoInteger(),
               FClientDataSet->FieldByName("CODIGOEMPRESA").ComoInteger());
    return;
  }
  const std::vector<int> empresas = InteirosDomesticas(GetControlValues(kParamEmpresaDomesticas));
  const std::vector<int> codigos = InteirosDomesticas(GetControlValues(kParamCodigoDomesticas));
  for (std::size_t i = 0; i < codigos.size(); ++i) concluir(codigos[i], empresas[i]);
}

// The message comes after the base step, so an exception there means no success is announced.
void TnRuvDPDomesticasConcluidaIntervencao::DepoisExecutareFecharTransacao() {
  TnDMPowerParam::DepoisExecutareFecharTransacao();
  nShowMessage("Processo concluído");
}

}  // namespace corvane

namespace nRuvDPDomesticasConcluidaIntervencao_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPDomesticasConcluidaIntervencao>(
                                           corvane::kFatosDomesticasConcluidaIntervencao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPDomesticasConcluidaIntervencao_U
