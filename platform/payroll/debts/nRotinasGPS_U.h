#pragma once
// What the GPS runs ask of the payroll beyond the debts: the homologation
// date of a collective agreement's calculation period, and the qualification
// of the contracts with other employment links of a month.
#include "platform/framework/values/nData_U.h"

namespace fw {
class TnControleMensagem;
class TnDMConexao;
}  // namespace fw

namespace payroll {

// The homologation date of the period's agreement: the period's own
// lawsuit data (PERIODOCALCULOOUTINF.DATAHOMOLG) when it has them, else the
// agreement it belongs to (SINDDISSIDIO.DATAHOMOLOGACAO); the zero date when
// neither exists.
fw::TnData PegarDataHomologacaoDissidio(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoPerCalculo);

// The discount indicator of multiple links (indMV of the S-1200: 1, 2 or 3)
// of the contracts of a company that have other employment links in a
// month, from the registry of those links. Without such a registry it finds
// no links and changes nothing.
class TnRuvUtilPopularIndDescContrPrevTrab {
 public:
  TnRuvUtilPopularIndDescContrPrevTrab(fw::TnData compet, int codigoEmpresa, fw::TnControleMensagem* mensagens)
      : compet_(compet), codigoEmpresa_(codigoEmpresa), mensagens_(mensagens) {}
  // The contracts qualified; 0 while no link is registered.
  int ExecutarQualificacaoMultivinculados();

 private:
  fw::TnData compet_;
  int codigoEmpresa_;
  fw::TnControleMensagem* mensagens_;
};

}  // namespace payroll
