#include "nruvFrmParamFormula_U.h"

#include <algorithm>
#include <stdexcept>

#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/values/nLog_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr std::size_t kTamanhoHint = 255;

bool EhPreencher(std::string_view nome) { return IguaisSemCaixa(nome, kArgumentoPreencher); }

// Blanks and control characters off both ends.
std::string_view Aparar(std::string_view texto) {
  const auto fora = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!texto.empty() && fora(texto.front())) texto.remove_prefix(1);
  while (!texto.empty() && fora(texto.back())) texto.remove_suffix(1);
  return texto;
}

void MostrarErro(const std::string& texto) {
  if (ITnInterlocutor* interlocutor = InterlocutorAtual())
    interlocutor->Mostrar(texto, TnTipoDialogo::Erro);
  else
    Logar("TnruvFrmParamFormula", texto);
}

}  // namespace

std::string MsgValorCampoNulo(const std::string& legenda) {
  return "Valor do campo " + legenda + " não pode ser Nulo!";
}

std::string MsgValorCampoSeparador(const std::string& legenda) {
  return "Valor do campo " + legenda + " não pode conter \";\" nem \"]\"!";
}

bool ValorCabeNoToken(std::string_view valor) { return valor.find_first_of(";]") == std::string_view::npos; }

std::string ComporTokenFormula(std::string_view formula, int tipoCampo, const std::vector<TnArgumentoToken>& argumentos) {
  std::string token = "[" + std::string(formula) + ";" + std::to_string(tipoCampo);
  for (const TnArgumentoToken& argumento : argumentos) {
    if (!ValorCabeNoToken(argumento.valor))
      throw std::invalid_argument(MsgValorCampoSeparador(argumento.nome));
    if (argumento.valor.empty() && EhPreencher(argumento.nome))
      token += "; ";
    else
      token += ";" + std::string(Aparar(argumento.valor));
  }
  return token + "]";
}

TnruvFrmParamFormula::TnruvFrmParamFormula() { SetCaption(kCaptionParamFormula); }

void TnruvFrmParamFormula::ConfigurarParam() {
  captionGrupo_ = formula_;
  SetDescricao(ajudaFormula_);
  for (TnpqParamItem* item : npqPowerParam.Itens()) {
    if (item->EhSeparador()) continue;
    TnEntrada& entrada = CriarEntrada(*item);
    entrada.legenda = item->Caption();
    entrada.hint = item->Hint().substr(0, std::min(item->Hint().size(), kTamanhoHint));
    entrada.obrigatoria = item->Required();
    npqPowerParamConfigurarFieldDef(entrada);
  }
}

void TnruvFrmParamFormula::npqPowerParamConfigurarFieldDef(TnEntrada& entrada) const {
  if (EmMaiusculas(entrada.nome).find(EmMaiusculas(kArgumentoPreencher)) != std::string::npos)
    entrada.tamanhoMaximo = 1;
}

void TnruvFrmParamFormula::GerarFormula() {
  formulaComposta_.clear();
  std::vector<TnArgumentoToken> argumentos;
  for (const TnEntrada& entrada : Entradas()) {
    // The value as it stands, blanks included (an untyped item keeps them).
    const TnValor& valor = entrada.item->Valor();
    argumentos.push_back({entrada.nome, valor.EhNulo() ? std::string() : ValorEntrada(entrada)});
  }
  formulaComposta_ = ComporTokenFormula(formula_, tipoCampo_, argumentos);
}

bool TnruvFrmParamFormula::CheckValores() {
  const auto& entradas = Entradas();
  for (std::size_t i = 0; i < entradas.size(); ++i) {
    const TnEntrada& entrada = entradas[i];
    const std::string valor = ValorEntrada(entrada);
    std::string erro;
    if (entrada.obrigatoria && Aparar(valor).empty() && !EhPreencher(entrada.nome))
      erro = MsgValorCampoNulo(entrada.legenda);
    else if (!ValorCabeNoToken(valor))
      erro = MsgValorCampoSeparador(entrada.legenda);
    if (erro.empty()) continue;
    MostrarErro(erro);
    Focar(i);
    return false;
  }
  return true;
}

std::optional<std::string> TnruvFrmParamFormula::RecusarTexto(const TnEntrada& entrada, const std::string& texto) const {
  if (!ValorCabeNoToken(texto)) return MsgValorCampoSeparador(entrada.legenda);
  return std::nullopt;
}

void TnruvFrmParamFormula::nBtnOkClick() {
  TnFrmDlgScrollBox::nBtnOkClick();
  if (ModalResult() == kMrOk) GerarFormula();
}

void TnruvFrmParamFormula::nBtnCancelClick() {
  TnFrmDlgScrollBox::nBtnCancelClick();
  if (alterandoFormula_) GerarFormula();
}

void TnruvFrmParamFormula::FormClose() {
  if (alterandoFormula_) GerarFormula();
  TnFrmDlgScrollBox::FormClose();
}

void TnruvFrmParamFormula::nFormulaParamEnter(std::size_t indice) {
  const auto& entradas = Entradas();
  if (indice >= entradas.size()) return;
  SetDescricao(ajudaFormula_ + "\r\n\r\n" + entradas[indice].hint);
}

}  // namespace corvane
