#pragma once
// Whether a pay item's eSocial rubric may be used at a competence: the
// rubric nature of the item (the one of its EVENTOHISTORICO version in force
// at the competence, else EVENTO.CODIGOEVENTOESOCIAL) must be a nature of
// ESOCIALEVENTO in force then. Items not sent to eSocial (GERARESOCIAL "0")
// and items without a nature pass (the pay-item registry is where a nature
// is demanded). Without a competence (an open-ended entry) the nature must
// not have ended.
#include <string>

#include "platform/framework/values/nData_U.h"

namespace payroll {

// Which nature the check reads: the item's registry and history (the code
// given is a pay item), or the nature itself (the code given is a nature:
// the pay-item registry checking the nature being typed), or a third
// party's service (SERVICOTERC.CODIGOEVENTOESOCIAL, every service sent).
enum class TnRuvTabConsultaRubrica { Evento = 0, Natureza = 1, Servico = 2 };
// What the check is for: an entry of the item (the only kind for now).
enum class TnRuvTipoValidaRubrica { Nenhuma = 0, Lancamento = 1 };

inline constexpr const char* kMsgRubricaForaVigencia =
    "A natureza da rubrica eSocial %d do evento %d não está vigente na competência %s (%s).";
inline constexpr const char* kMsgNaturezaForaVigencia =
    "A natureza da rubrica eSocial %d não está vigente em %s na tabela de naturezas do eSocial.";

class TnRuvUtilRubricaESocial {
 public:
  // A zero competence: none. A check by nature runs whatever `ativo` and
  // `tipo` say, at the date given (today when zero); nature 0 passes.
  TnRuvUtilRubricaESocial(TnRuvTabConsultaRubrica consulta, int codigoEvento, fw::TnData competencia, bool ativo,
                          TnRuvTipoValidaRubrica tipo);
  // Raises std::runtime_error (kMsgRubricaForaVigencia, naming the label)
  // when the rubric is not valid.
  void ExecutarValidacaoVigenciaESocial(const std::string& rotulo) const;
  // The nature that applies (0: none).
  int NaturezaVigente() const;

 private:
  void ValidarNatureza(const std::string& rotulo) const;

  TnRuvTabConsultaRubrica consulta_;
  int codigoEvento_;
  fw::TnData competencia_;
  bool ativo_;
  TnRuvTipoValidaRubrica tipo_;
};

}  // namespace payroll
