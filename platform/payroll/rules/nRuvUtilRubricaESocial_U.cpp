#include "nRuvUtilRubricaESocial_U.h"

#include <cstdio>
#include <stdexcept>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

TnRuvUtilRubricaESocial::TnRuvUtilRubricaESocial(TnRuvTabConsultaRubrica consulta, int codigoEvento,
                                                 TnData competencia, bool ativo, TnRuvTipoValidaRubrica tipo)
    : consulta_(consulta), codigoEvento_(codigoEvento), competencia_(competencia), ativo_(ativo), tipo_(tipo) {}

int TnRuvUtilRubricaESocial::NaturezaVigente() const {
  if (consulta_ == TnRuvTabConsultaRubrica::Servico) {
    const TnValor natureza =
        PegarValorCampo("SERVICOTERC", "CODIGOEVENTOESOCIAL", "CODIGOSERVICO = :S", {{"S", codigoEvento_}});
    return natureza.EhNulo() ? 0 : natureza.ComoInteger();
  }
  const TnData em = competencia_.EhZero() ? TnData::Hoje() : competencia_;
  auto historico = ExecutarSQL(
      "SELECT CODIGOEVENTOESOCIAL FROM EVENTOHISTORICO WHERE CODIGOEVENTO = :E AND DATAINICIAL <= :D "
      "ORDER BY DATAINICIAL DESC, SEQUENCIA DESC",
      {{"E", codigoEvento_}, {"D", em}}, 1);
  TnValor natureza = historico->IsEmpty() ? TnValor() : historico->FieldByName("CODIGOEVENTOESOCIAL").Valor();
  DestruirSQL(historico);
  if (natureza.EhNulo() || natureza.ComoInteger() == 0)
    natureza = PegarValorCampo("EVENTO", "CODIGOEVENTOESOCIAL", "CODIGOEVENTO = :E", {{"E", codigoEvento_}});
  return natureza.EhNulo() ? 0 : natureza.ComoInteger();
}

void TnRuvUtilRubricaESocial::ValidarNatureza(const std::string& rotulo) const {
  if (codigoEvento_ == 0) return;
  const TnData em = competencia_.EhZero() ? TnData::Hoje() : competencia_;
  if (PegarTemRegistro("ESOCIALEVENTO", "CODIGOEVENTOESOCIAL",
                       "CODIGOEVENTOESOCIAL = :N AND (DATAINICIAL IS NULL OR DATAINICIAL <= :D) AND "
                       "(DATAFINAL IS NULL OR DATAFINAL >= :D)",
                       {{"N", codigoEvento_}, {"D", em}}))
    return;
  char texto[256];
  std::snprintf(texto, sizeof texto, kMsgNaturezaForaVigencia, codigoEvento_, em.ParaTextoBR().c_str());
  throw std::runtime_error(rotulo.empty() ? std::string(texto) : std::string(texto) + " (" + rotulo + ")");
}

void TnRuvUtilRubricaESocial::ExecutarValidacaoVigenciaESocial(const std::string& rotulo) const {
  if (consulta_ == TnRuvTabConsultaRubrica::Natureza) return ValidarNatureza(rotulo);
  if (!ativo_ || tipo_ == TnRuvTipoValidaRubrica::Nenhuma) return;
  if (consulta_ == TnRuvTabConsultaRubrica::Evento) {
    const TnValor gerar = PegarValorCampo("EVENTO", "GERARESOCIAL", "CODIGOEVENTO = :E", {{"E", codigoEvento_}});
    if (gerar.EhNulo() || ApararEspacos(gerar.ComoString()) == "0") return;
  }
  const int natureza = NaturezaVigente();
  if (natureza == 0) return;
  const bool vigente =
      competencia_.EhZero()
          ? PegarTemRegistro("ESOCIALEVENTO", "CODIGOEVENTOESOCIAL", "CODIGOEVENTOESOCIAL = :N AND DATAFINAL IS NULL",
                             {{"N", natureza}})
          : PegarTemRegistro("ESOCIALEVENTO", "CODIGOEVENTOESOCIAL",
                             "CODIGOEVENTOESOCIAL = :N AND (DATAINICIAL IS NULL OR DATAINICIAL <= :D) AND "
                             "(DATAFINAL IS NULL OR DATAFINAL >= :D)",
                             {{"N", natureza}, {"D", competencia_}});
  if (vigente) return;
  char texto[256];
  std::snprintf(texto, sizeof texto, kMsgRubricaForaVigencia, natureza, codigoEvento_,
                competencia_.EhZero() ? "em aberto" : competencia_.ParaTextoMesAno().c_str(), rotulo.c_str());
  throw std::runtime_error(texto);
}

}  // namespace payroll
