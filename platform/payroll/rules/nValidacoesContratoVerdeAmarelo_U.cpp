#include "nValidacoesContratoVerdeAmarelo_U.h"

#include <set>

namespace payroll {

using namespace fw;

namespace {

constexpr int kIdadeMinima = 18;
constexpr int kIdadeMaxima = 29;
constexpr int kMesesPrazoMaximo = 24;
constexpr int kDiasMinimosRecontratacao = 181;

bool EhEmpregado(int categoria) { return categoria >= 101 && categoria <= 199; }
// Apprentice, Verde e Amarelo, intermittent.
bool EhExcecaoPrimeiroEmprego(int categoria) {
  return categoria == 103 || EhCategoriaVerdeAmarelo(categoria) || categoria == 111;
}

std::string Juntar(const std::set<int>& categorias) {
  std::string texto;
  for (int c : categorias) texto += (texto.empty() ? "" : ", ") + std::to_string(c);
  return texto;
}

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

// Running on the new admission: not ended before it.
bool TnValidacoesContratoVerdeAmarelo::Ativo(const TnOutroContratoCPF& c) const {
  return !c.demissao || c.demissao->EhZero() || *c.demissao >= admissao_;
}

bool TnValidacoesContratoVerdeAmarelo::EmExperiencia(const TnOutroContratoCPF& c) const {
  return c.diasExperiencia > 0 && !c.admissao.EhZero() && admissao_ <= c.admissao.SomarDias(c.diasExperiencia - 1);
}

bool TnValidacoesContratoVerdeAmarelo::GetCTVAPrimeiroEmprego() const {
  for (const TnOutroContratoCPF& c : outros_) {
    if (c.transferido || !EhEmpregado(c.categoria) || EhExcecaoPrimeiroEmprego(c.categoria)) continue;
    const bool experienciaEncerrada = c.demissao && !c.demissao->EhZero() && c.diasExperiencia > 0 &&
                                      *c.demissao <= c.admissao.SomarDias(c.diasExperiencia - 1);
    if (!experienciaEncerrada) return false;
  }
  return true;
}

bool TnValidacoesContratoVerdeAmarelo::PossuiAdmisaoMesmaEmpresaSemRescisao() {
  for (const TnOutroContratoCPF& c : outros_)
    if (c.empresa == empresa_ && Ativo(c) && EmExperiencia(c)) {
      empresaEncontrada_ = c.empresa;
      return true;
    }
  return false;
}

std::string TnValidacoesContratoVerdeAmarelo::PossuiCPFEmNaoEmpregados() const {
  std::set<int> categorias;
  for (const TnOutroContratoCPF& c : outros_)
    if (c.categoria > 0 && !EhEmpregado(c.categoria)) categorias.insert(c.categoria);
  return Juntar(categorias);
}

bool TnValidacoesContratoVerdeAmarelo::ExisteCPFAtivoOutrosContratoEmExperiencia(int empresa) {
  for (const TnOutroContratoCPF& c : outros_)
    if (c.empresa != empresa && Ativo(c) && EmExperiencia(c)) {
      empresaEncontrada_ = c.empresa;
      return true;
    }
  return false;
}

bool TnValidacoesContratoVerdeAmarelo::ExisteCPFAtivoOutrosContrato() {
  for (const TnOutroContratoCPF& c : outros_)
    if (Ativo(c)) {
      empresaEncontrada_ = c.empresa;
      return true;
    }
  return false;
}

std::string TnValidacoesContratoVerdeAmarelo::ExisteCPFPrimeiroEmpregoComContratoMigrado() const {
  std::set<int> categorias;
  for (const TnOutroContratoCPF& c : outros_)
    if (c.transferido) categorias.insert(c.categoria);
  return Juntar(categorias);
}

std::string TnValidacoesContratoVerdeAmarelo::MensagemContratoAtivo(bool emExperiencia) const {
  return std::string(emExperiencia ? kMsgVerdeAmareloAtivoEmExperiencia : kMsgVerdeAmareloAtivo) +
         std::to_string(empresaEncontrada_) + kMsgVerdeAmareloFimAtivo;
}

}  // namespace payroll
