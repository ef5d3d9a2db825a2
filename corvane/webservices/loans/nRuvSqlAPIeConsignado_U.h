#pragma once
// The statements over the payroll-loan queue's tracking table
// (CREDITOTRABALHADORAPI): delete, insert and update one company and
// competence's row, and read it joined with what a queue request names (the
// company's establishment 1, the eSocial configuration in force at the
// competence and the proxy certificate). Texts only, every value bound:
// Parametros gives the binding each statement takes.
#include <cstdint>
#include <string>

#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

// The values an update writes: an integer only when above 0, a text only
// when not empty; the rest stays as stored.
struct TnValoresFilaAPI {
  std::int64_t idFila = 0;
  std::int64_t requisicaoId = 0;
  std::string statusSistema;
  std::string statusApi;
  std::string mensagens;
  std::string auxiliar1;
  std::string auxiliar2;
};

class TnRuvSqlAPIeConsignado {
 public:
  // Bound as :pCODIGOEMPRESA and :pCOMPET.
  static std::string GetSqlInsertFilaAPI();
  static std::string GetSqlDeleteFilaAPI();
  // The SET list of the values that go in; empty when none does.
  static std::string GetSqlUpdateFilaAPI(const TnValoresFilaAPI& valores);
  // Every column of the row plus INSCRFEDERAL, TIPOINSCR, UTILIZAROUTORGA,
  // CPFRESPCNO and the computed INSCRFEDERALCERTIFDIGITAL.
  static std::string GetSqlSelectFilaAPI();

  static fw::TnParametros ParametrosChave(int codigoEmpresa, const fw::TnData& compet);
  static fw::TnParametros ParametrosUpdate(int codigoEmpresa, const fw::TnData& compet,
                                           const TnValoresFilaAPI& valores);
  static fw::TnParametros ParametrosSelect(int codigoEmpresa, const fw::TnData& compet);
};

}  // namespace corvane
