#include "nReferenciaHoras_U.h"

#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "nCamposEmHoras_U.h"
#include "nFormatTime_U.h"
#include "nRuvOMascEvento_U.h"

namespace payroll {

namespace {

constexpr const char* kCampoReferencia = "REFEREVENTO";
constexpr int kReferenciaEmHoras = 1;

}  // namespace

bool TnReferenciaHoras::EhReferencia(const fw::TnField& campo) const {
  return fw::IguaisSemCaixa(campo.Nome(), kCampoReferencia) && dm_.nClientDataSet().FindField("CODIGOEVENTO");
}

bool TnReferenciaHoras::ItemEmHoras(const fw::TnValor& codigoEvento) {
  if (codigoEvento.EhNulo()) return false;
  const int codigo = codigoEvento.ComoInteger();
  if (auto it = emHoras_.find(codigo); it != emHoras_.end()) return it->second;
  const fw::TnValor tipo = fw::PegarValorCampo("EVENTO", "REFEREVENTO", "CODIGOEVENTO = :E", {{"E", codigo}});
  const bool horas = !tipo.EhNulo() && fw::ApararEspacos(tipo.ComoString()) == std::to_string(kReferenciaEmHoras);
  emHoras_[codigo] = horas;
  return horas;
}

void TnReferenciaHoras::Ligar() {
  fw::TnField* referencia = dm_.nClientDataSet().FindField(kCampoReferencia);
  if (ligado_ || !referencia || !EhReferencia(*referencia)) return;
  ligado_ = true;
  referencia->OnGetText += [this](const fw::TnField& campo, std::string& texto, bool) {
    if (campo.EhNulo() || !ItemEmHoras(dm_.nClientDataSet().FieldByName("CODIGOEVENTO").Valor())) return;
    texto = TextoMinutosEmHoras(campo.Valor());
  };
}

bool TnReferenciaHoras::DefinirTexto(fw::TnField& campo, std::string_view texto) {
  if (!EhReferencia(campo) || !ItemEmHoras(dm_.nClientDataSet().FieldByName("CODIGOEVENTO").Valor())) return false;
  const auto minutos = LerTempo(texto);
  if (!minutos) throw fw::EnField(kCampoReferencia, kMsgReferenciaEmHoras);
  campo.DefinirValor(fw::TnValor(fw::TnDecimal(*minutos)));
  return true;
}

bool TnReferenciaHoras::DefinirTextoPelaMascara(fw::TnField& campo, std::string_view texto) {
  const std::string digitado(fw::ApararEspacos(texto));
  const fw::TnClientDataSet& ds = dm_.nClientDataSet();
  if (!EhReferencia(campo) || digitado.empty() || !ItemEmHoras(ds.FieldByName("CODIGOEVENTO").Valor()))
    return DefinirTexto(campo, texto);
  const auto codigo = [&](const char* nome) {
    const fw::TnField* f = ds.FindField(nome);
    return !f || f->EhNulo() ? 0 : f->ComoInteger();
  };
  const std::optional<fw::TnDecimal> minutos =
      LerMinutosPelaMascara(dm_.GetDefinicao(kCampoReferencia), codigo("CODIGOFUNCCONTR"), codigo("CODIGOEVENTO"), digitado);
  if (!minutos) return DefinirTexto(campo, texto);
  campo.DefinirValor(fw::TnValor(*minutos));
  return true;
}

bool TnReferenciaHoras::TextoDaCelula(int linha, const fw::TnField& campo, std::string& texto) {
  if (!EhReferencia(campo)) return false;
  const fw::TnClientDataSet& ds = dm_.nClientDataSet();
  const fw::TnValor minutos = ds.Valor(linha, campo.Indice());
  if (minutos.EhNulo() || !ItemEmHoras(ds.Valor(linha, ds.FieldByName("CODIGOEVENTO").Indice()))) return false;
  texto = TextoMinutosEmHoras(minutos);
  return true;
}

std::string TnReferenciaHoras::Dica(const fw::TnField& campo) {
  if (!EhReferencia(campo) || !ItemEmHoras(dm_.nClientDataSet().FieldByName("CODIGOEVENTO").Valor())) return {};
  return DicaMinutosEmHoras();
}

TnReferenciaHoras& TnTextosReferenciaHoras::Horas() {
  if (!horas_) horas_ = std::make_unique<TnReferenciaHoras>(dynamic_cast<fw::TnDMClientDataSet&>(*this));
  return *horas_;
}

}  // namespace payroll
