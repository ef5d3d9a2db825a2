#pragma once
// The cross-compensation credits: a company's INSS credits from its
// cross-compensation date on, with their monthly balances (and through
// them the offsets). The rules of a credit are the credits registry's.
#include <string>

#include "corvane/debts/taxregistries/nRuvDMINSSComp_U.h"

namespace corvane {

class TnRuvDMINSSCompCruz : public TnRuvDMINSSComp {
 public:
  void PrepararSQL(std::string& sql, fw::TnParametros& parametros) override;

 protected:
  fw::TnInfoDetalhe InfoDetalheCompensacoes() const override;
};

// The competence range of the selection, as the framework writes it for the
// statement's first alias, becomes: the credits not fully realised, and the
// others with an offset taken in the range.
std::string CondicaoCompetenciaCruzada(std::string sql);

}  // namespace corvane
