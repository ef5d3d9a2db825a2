/*
 * Collects four inputs through chained setters and derives the form's suggestions and field states
 * from them in one pass. The setters only store, so Aplicar has to run after the last of them for
 * the getters to reflect the inputs.
 */
#include "nRuvRegrasMesContrSindicalAdmissao_U.h"

#include "corvane/frame/nEnumeracoes_U.h"

namespace corvane {

std::shared_ptr<iRegrasDescontaSindical> TnRuvRegrasDescontaSindical::New() {
  return std::make_shared<TnRuvRegrasDescontaSindical>();
}

iRegrasDescontaSindical& TnRuvRegrasDescontaSindical::TipoContr(int tipoContr) {
  FTipoContr = tipoContr;
  return *this;
}

iRegrasDescontaSindical& TnRuvRegrasDescontaSindical::DataAdmissao(fw::TnData data) {
  FDataAdmissao = data;
  return *this;
}

iRegrasDescontaSindical& TnRuvRegrasDescontaSindical::DescContribSind(bool desconta) {
  FDescContribSind = desconta;
  return *this;
}

iRegrasDescontaSindical& TnRuvRegrasDescontaSindical::DescAnoAdmissao(bool desconta) {
  FDescAnoAdmissao = desconta;
  return *this;
}

iRegrasDescontaSindical& TnRuvRegrasDescontaSindical::Aplicar() {
  // Directors (04) and retired directors (08) may leave the month empty,
  // unless the contribution is discounted.
  const TnTipoContrato tipo = TnTipoContratoEnum::ValueToEnum(FTipoContr);
  // Decided before the month bands, so that the early return for January and February still leaves
  // it up to date.
  FCampoMesContribSindObrigatorio =
      FDescContribSind || !TnTipoContratoEnum::EstaNoArray(tipo, {TnTipoContrato::tcDiretor, TnTipoContrato::tcDiretorAposentado});

  // The zero date is 30/12/1899: a December admission.
  const int mes = FDataAdmissao.Mes();
  FMesContribuicaoSugerido = 3;
  if (mes < 3) {
    FDescAnoAdmissaoSugerido = false;
    FCampoDescAnoAdmissaoAtivo = false;
    FCampoMesContribSindAtivo = false;
    return *this;
  }
  FDescAnoAdmissaoSugerido = mes > 3;
  FCampoDescAnoAdmissaoAtivo = true;
  // The month can be entered only while the discount in the admission year is off; with it on, the
  // suggestion stays at 3.
  FCampoMesContribSindAtivo = !FDescAnoAdmissao;
  // April (4) suggests 5 and November suggests 12; the cap keeps December from giving 13.
  if (!FDescAnoAdmissao && mes > 3) FMesContribuicaoSugerido = mes < 12 ? mes + 1 : 12;
  return *this;
}

}  // namespace corvane
