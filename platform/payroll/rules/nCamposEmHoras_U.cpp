#include "nCamposEmHoras_U.h"

#include <algorithm>

#include "nFormatTime_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

std::string TextoMinutosEmHoras(const fw::TnValor& minutos) {
  return FormatTime(minutos.ComoDecimal().Arredondar(0).ParaInt64(), HoraCentAtual());
}

std::string DicaMinutosEmHoras() { return fw::ApararEspacos(HoraCentAtual()) == "1" ? "hh,hh" : "hh:mm"; }

bool TnTextosCamposEmHoras::EhCampoEmHoras(const fw::TnField& campo) const {
  return std::any_of(campos_.begin(), campos_.end(),
                     [&](const std::string& nome) { return fw::IguaisSemCaixa(campo.Nome(), nome); });
}

void TnTextosCamposEmHoras::LigarCamposEmHoras() {
  if (ligado_) return;
  auto& dm = dynamic_cast<fw::TnDMClientDataSet&>(*this);
  ligado_ = true;
  for (const std::string& nome : campos_) {
    fw::TnField* campo = dm.nClientDataSet().FindField(nome);
    if (!campo) continue;
    campo->OnGetText += [](const fw::TnField& f, std::string& texto, bool) {
      if (!f.EhNulo()) texto = TextoMinutosEmHoras(f.Valor());
    };
  }
}

bool TnTextosCamposEmHoras::DefinirTextoEmHoras(fw::TnField& campo, std::string_view texto) {
  if (!EhCampoEmHoras(campo)) return false;
  const auto minutos = LerTempo(texto);
  if (!minutos || *minutos < 0) throw fw::EnField(campo.Nome(), kMsgCampoEmHoras);
  campo.DefinirValor(fw::TnValor(*minutos));
  return true;
}

bool TnTextosCamposEmHoras::TextoDaCelula(int linha, const fw::TnField& campo, std::string& texto) {
  if (!EhCampoEmHoras(campo)) return false;
  const fw::TnValor minutos = campo.DataSet().Valor(linha, campo.Indice());
  if (minutos.EhNulo()) return false;
  texto = TextoMinutosEmHoras(minutos);
  return true;
}

std::string TnTextosCamposEmHoras::DicaDoCampo(const fw::TnField& campo) {
  return EhCampoEmHoras(campo) ? DicaMinutosEmHoras() : std::string();
}

}  // namespace payroll
