#pragma once
// The status of each pay item in a company (EVENTOEMP): active (STATUS 1) or
// not since DATAINICIAL, and whether teachers' pay of it is apportioned by
// class type. The entry screens refuse an item inactive in the company.
//
// Every row exists twice: the national rubric table's row
// (IDETABRUBREXTERIOR 'N'), which the person edits and the screens list,
// and its twin of the rubric table of work abroad ('E'), which the module
// writes, updates and removes with it, in the same apply and transaction.
//
// Saving refuses, in this order: inactivating an item a calculation of the
// company already holds; the totalisers (5000, and above it anything but
// structure 99.02.01.02.025).
#include "platform/bookkeeping/nDMClientDataSeteSocial_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"

namespace corvane {

inline constexpr const char* kCaptionEventoEmp = "Eventos por Empresa";
inline constexpr const char* kRelatorioEventoEmp = "nruvRREspecificosEmpresas";
inline constexpr const char* kMsgEventoJaCalculado =
    "Este evento já foi utilizado no cálculo da folha. Não será possível inativá-lo.";
inline constexpr const char* kMsgEventoTotalizador = "Não é possível vincular eventos de totalizadores";
// The one structure above the totaliser whose items may have a status.
inline constexpr const char* kEstruturaTotalizadorVinculavel = "99.02.01.02.025";

inline constexpr const char* kTabelaRubricaNacional = "N";

// The twin's statements, bound.
inline constexpr const char* kSQLEventoEmpGemeoSel =
    "SELECT 1 FROM EVENTOEMP WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOEVENTO = :CODIGOEVENTO "
    "AND IDETABRUBREXTERIOR = 'E'";
inline constexpr const char* kSQLEventoEmpGemeoIns =
    "INSERT INTO EVENTOEMP(CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL, STATUS, RATEIOTIPOAULA, IDETABRUBREXTERIOR) "
    "VALUES (:CODIGOEMPRESA, :CODIGOEVENTO, :DATAINICIAL, :STATUS, :RATEIOTIPOAULA, 'E')";
inline constexpr const char* kSQLEventoEmpGemeoUpd =
    "UPDATE EVENTOEMP SET DATAINICIAL = :DATAINICIAL, STATUS = :STATUS, RATEIOTIPOAULA = :RATEIOTIPOAULA "
    "WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOEVENTO = :CODIGOEVENTO AND IDETABRUBREXTERIOR = 'E'";
inline constexpr const char* kSQLEventoEmpGemeoDel =
    "DELETE FROM EVENTOEMP WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOEVENTO = :CODIGOEVENTO "
    "AND IDETABRUBREXTERIOR = 'E'";

// Whether a pay item may have a status row in a company (the totaliser
// rule): below 5000 always; 5000 never; above it only with the structure
// kEstruturaTotalizadorVinculavel.
bool EventoVinculavelEmpresa(int codigoEvento, std::string_view codigoEstrut);

// Writes the 'E' twin of a national row (insert when missing, else update)
// with its date, status and class-type apportionment; removes it. Each runs
// on the connection as it stands (the caller's transaction).
void GravarGemeoExterior(fw::TnDMConexao& conexao, const fw::TnParametros& linha);
void ExcluirGemeoExterior(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoEvento);

class TnRuvDMEventoEmp : public bookkeeping::TnDMClientDataSeteSocial {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void DataModuleCreate() override;
  void ConfigurarTabela() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void PrepararSQL(std::string& sql, fw::TnParametros& parametros) override;
  void ValidarDado() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

 private:
  void ChecarInativacao();
  void ChecarTotalizador();
  bool utilCalcProf_ = false;
};

// Read only; the same national rows and columns.
class TnRuvDCEventoEmp : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void ConfigurarTabela() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void PrepararSQL(std::string& sql, fw::TnParametros& parametros) override;

 private:
  bool utilCalcProf_ = false;
};

}  // namespace corvane

namespace nRuvDMEventoEmp_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEventoEmp_U
