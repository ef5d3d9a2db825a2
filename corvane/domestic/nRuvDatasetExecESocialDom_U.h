#pragma once
// The writers of the domestic payroll's control rows (EXECESOCIALDOM): each
// a record-to-table mapper (corvane/frame/nSQLDataSetMap_U.h) with one
// statement, the same text on every engine, over a parameter record whose
// fields are named like the statement's parameters. They run in the host
// connection's current transaction and open none of their own; database
// errors reach the caller unchanged.
//
//   TnRuvDatasetExecESocialDomCodApi w;   // on the current context's connection
//   w.AtualizarCodigoApi(7, 1234);        // rows affected (-1: refused)
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "corvane/frame/nSQLDataSetMap_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

// ---------------------------------------------------------------- parameter records

struct TnRuvParExecEsocialDomCodApi {
  TnRefParam PCODIGOAPI, PCODEXECESOCIALDOM;
  static std::vector<TnCampoParam<TnRuvParExecEsocialDomCodApi>> Campos();
};

struct TnRuvParExecEsocialDomMensagem {
  TnRefParam PCODEXECESOCIALDOM, POBSERVACAO, PDTHROBSERVACAO;
  static std::vector<TnCampoParam<TnRuvParExecEsocialDomMensagem>> Campos();
};

// Also the rescheduling writer's: its statement has only the first three,
// the other two stay unbound there.
struct TnRuvAtualizaConcluidoComIntervDomesticas {
  TnRefParam PCODEXECESOCIALDOM, PCODIGOEMPRESA, PSTATUS, POBSERVACAO, PDTHROBSERVACAO;
  static std::vector<TnCampoParam<TnRuvAtualizaConcluidoComIntervDomesticas>> Campos();
};

struct TnRuvParUpdateStatusDomesticas {
  TnRefParam PCODIGOAPI, PSTATUS;
  static std::vector<TnCampoParam<TnRuvParUpdateStatusDomesticas>> Campos();
};

struct TnRuvParExecEsocialDomObservacao {
  TnRefParam PCODEXECESOCIALDOM;
  static std::vector<TnCampoParam<TnRuvParExecEsocialDomObservacao>> Campos();
};

// The eleven values of a new control row.
struct TnRuvParExecEsocialDom {
  TnRefParam PCODEXECESOCIALDOM, PCODIGOEMPRESA, PCOMPETENCIA, PCODIGOFUNCCONTR, PNOMEFUNC, PTIPOAPURACAO,
      PEVENTOESOCIAL, PSTATUS, PDTHROBSERVACAO, POBSERVACAO, PCODIGOAPI;
  static std::vector<TnCampoParam<TnRuvParExecEsocialDom>> Campos();
};

// ---------------------------------------------------------------- writers

// The number of the domestic payroll's writers alive: a repository frees
// the ones it made.
class TnRuvEscritoresDomesticasVivos {
 public:
  TnRuvEscritoresDomesticasVivos() { ++vivos_; }
  ~TnRuvEscritoresDomesticasVivos() { --vivos_; }
  TnRuvEscritoresDomesticasVivos(const TnRuvEscritoresDomesticasVivos&) = delete;
  TnRuvEscritoresDomesticasVivos& operator=(const TnRuvEscritoresDomesticasVivos&) = delete;
  static int Vivos() { return vivos_.load(); }

 private:
  static inline std::atomic<int> vivos_{0};
};

// What every writer of the domestic payroll shares: one statement for both engines.
template <TnParametrosMapeaveis P>
class TnRuvDatasetDomesticas : public TnSQLDataSetMap<P> {
 protected:
  virtual std::string Sql() const = 0;
  std::string GetSQLMerge() const final { return Sql(); }
  std::string GetSQLPostgre() const final { return GetSQLMerge(); }

 private:
  TnRuvEscritoresDomesticasVivos vivo_;
};

class TnRuvDatasetExecESocialDomCodApi : public TnRuvDatasetDomesticas<TnRuvParExecEsocialDomCodApi> {
 public:
  static constexpr const char* kSql =
      "UPDATE EXECESOCIALDOM SET CODIGOAPI = :PCODIGOAPI , STATUS = 1 WHERE CODEXECESOCIALDOM = :PCODEXECESOCIALDOM";
  std::int64_t AtualizarCodigoApi(int ACodExecESocialDom, int ACodigoApi);

 protected:
  std::string Sql() const override { return kSql; }
};

// Stamps the observation with the current date and time.
class TnRuvDatasetExecESocialDomMensagem : public TnRuvDatasetDomesticas<TnRuvParExecEsocialDomMensagem> {
 public:
  static constexpr const char* kSql =
      "UPDATE EXECESOCIALDOM  SET DTHROBSERVACAO = :PDTHROBSERVACAO ,OBSERVACAO = :POBSERVACAO WHERE "
      "CODEXECESOCIALDOM = :PCODEXECESOCIALDOM";
  std::int64_t AtualizarMensagem(int ACodExecESocialDom, const std::string& AMensagem);

 protected:
  std::string Sql() const override { return kSql; }
};

// Concludes an entry by hand; every parameter is required.
class TnRuvDatasetAtualizaConcluidoIntervencaoDomesticas
    : public TnRuvDatasetDomesticas<TnRuvAtualizaConcluidoComIntervDomesticas> {
 public:
  static constexpr const char* kSql =
      "UPDATE EXECESOCIALDOM SET OBSERVACAO = :POBSERVACAO, DTHROBSERVACAO = :PDTHROBSERVACAO, STATUS = :PSTATUS "
      "WHERE CODEXECESOCIALDOM = :PCODEXECESOCIALDOM AND CODIGOEMPRESA = :PCODIGOEMPRESA";
  // A null observation or date (nullopt) is refused by the check.
  std::int64_t Atualizar(std::optional<int> ACodExecESocialDom, std::optional<int> ACodigoEmpresa,
                         std::optional<std::string> AObservacao, std::optional<fw::TnDataHora> ADtHrObservacao,
                         std::optional<int> AStatus);

 protected:
  std::string Sql() const override { return kSql; }
  bool Validar(const TnRuvAtualizaConcluidoComIntervDomesticas& p) override;
};

// Sets the status of an entry; its three parameters are required.
class TnRuvDatasetAtualizaReagendarDomesticas
    : public TnRuvDatasetDomesticas<TnRuvAtualizaConcluidoComIntervDomesticas> {
 public:
  static constexpr const char* kSql =
      "UPDATE EXECESOCIALDOM SET STATUS = :PSTATUS WHERE CODEXECESOCIALDOM = :PCODEXECESOCIALDOM AND "
      "CODIGOEMPRESA = :PCODIGOEMPRESA";
  std::int64_t Atualizar(std::optional<int> ACodExecESocialDom, std::optional<int> ACodigoEmpresa,
                         std::optional<int> AStatus);

 protected:
  std::string Sql() const override { return kSql; }
  bool Validar(const TnRuvAtualizaConcluidoComIntervDomesticas& p) override;
};

// Sets the status of every entry of one queue code.
class TnRuvDatasetUpdateStatusDomesticas : public TnRuvDatasetDomesticas<TnRuvParUpdateStatusDomesticas> {
 public:
  static constexpr const char* kSql = "UPDATE EXECESOCIALDOM SET STATUS = :PSTATUS WHERE CODIGOAPI = :PCODIGOAPI";
  std::int64_t AtualizarStatus(int ACodigoApi, int AStatus);

 protected:
  std::string Sql() const override { return kSql; }
};

// Clears the observation of an entry.
class TnRuvDatasetExecESocialDomObservacao : public TnRuvDatasetDomesticas<TnRuvParExecEsocialDomObservacao> {
 public:
  static constexpr const char* kSql =
      "UPDATE EXECESOCIALDOM SET DTHROBSERVACAO = NULL, OBSERVACAO = NULL WHERE CODEXECESOCIALDOM = "
      ":PCODEXECESOCIALDOM";
  std::int64_t AtualizaObservacao(int ACodExecESocialDom);

 protected:
  std::string Sql() const override { return kSql; }
};

// Inserts a control row; a date of observation nullopt is written null.
class TnRuvDatasetExecESocialDom : public TnRuvDatasetDomesticas<TnRuvParExecEsocialDom> {
 public:
  static constexpr const char* kSql =
      "INSERT INTO EXECESOCIALDOM (CODEXECESOCIALDOM, CODIGOEMPRESA, COMPETENCIA, CODIGOFUNCCONTR, NOMEFUNC, "
      "TIPOAPURACAO, EVENTOESOCIAL, STATUS, DTHROBSERVACAO, OBSERVACAO, CODIGOAPI) VALUES (:PCODEXECESOCIALDOM, "
      ":PCODIGOEMPRESA, :PCOMPETENCIA, :PCODIGOFUNCCONTR, :PNOMEFUNC, :PTIPOAPURACAO, :PEVENTOESOCIAL, :PSTATUS, "
      ":PDTHROBSERVACAO, :POBSERVACAO, :PCODIGOAPI)";
  std::int64_t Inserir(int ACodExecESocialDom, int ACodigoEmpresa, fw::TnDataHora ACompetencia, int ACodigoFuncContr,
                       const std::string& ANomeFunc, int ATipoApuracao, const std::string& AEventoESocial,
                       int AStatus, std::optional<fw::TnDataHora> ADtHrObservacao, const std::string& AObservacao,
                       int ACodigoApi);

 protected:
  std::string Sql() const override { return kSql; }
};

}  // namespace corvane
