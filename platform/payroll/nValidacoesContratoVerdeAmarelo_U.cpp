#include "nValidacoesContratoVerdeAmarelo_U.h"

namespace fw {

namespace {

constexpr int kIdadeMinima = 18;
constexpr int kIdadeMaxima = 29;
constexpr int kMesesPrazoMaximo = 24;
constexpr int kDiasMinimosRecontratacao = 181;

int IdadeEm(TnData nascimento, TnData data) {
  int idade = data.Ano() - nascimento.Ano();
  if (data.Mes() < nascimento.Mes() || (data.Mes() == nascimento.Mes() && data.Dia() < nascimento.Dia())) --idade;
  return idade;
}

}  // namespace

bool TnValidacoesContratoVerdeAmarelo::ValidarCategoriaEPeriodoContratoVerdeAmarelo() const {
  return admissao_ >= TnData::DeAnoMesDia(2020, 1, 1) && admissao_ <= TnData::DeAnoMesDia(2022, 12, 31);
}

bool TnValidacoesContratoVerdeAmarelo::ValidarCategoriaPeriodoIdadeContratoVerdeAmarelo() const {
  if (!nascimento_ || nascimento_->EhZero() || admissao_.EhZero()) return false;
  const int idade = IdadeEm(*nascimento_, admissao_);
  return idade < kIdadeMinima || idade > kIdadeMaxima;
}

// The last day of the term is the admission plus its days, less one; the
// longest term ends the day before the admission's date 24 months on.
bool TnValidacoesContratoVerdeAmarelo::ValidarPrazoContratoVerdeAmarelo() const {
  const int dias = diasContrato_ + diasProrrogacao_;
  if (dias <= 0 || admissao_.EhZero()) return false;
  return admissao_.SomarDias(dias - 1) > admissao_.SomarMeses(kMesesPrazoMaximo).SomarDias(-1);
}

bool TnValidacoesContratoVerdeAmarelo::PossuiContratoEncerradoMenor180Dias() const {
  if (!demissaoAnterior_ || demissaoAnterior_->EhZero() || admissao_.EhZero()) return false;
  return admissao_.Dias() - demissaoAnterior_->Dias() < kDiasMinimosRecontratacao;
}

}  // namespace fw
