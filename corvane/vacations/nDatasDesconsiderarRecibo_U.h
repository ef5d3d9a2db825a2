#pragma once
// The dates to disregard of the vacation receipt being edited: dates inside
// the vacation that do not count as vacation days, each pushing its end one
// day further. The receipt module holds one: the grid "Datas Desconsiderar"
// (a dataset with the one column DATA, shown below the receipt's fields) and
// the list of its dates, position i the date of the grid's i-th row. The
// grid follows the receipt at the cursor (CarregarDiasDesconsiderar) and is
// written to RECIBOFERIASDIASDESCON only after the receipt row itself
// (GravarDatasDesconsiderar), inside the receipt's save transaction. A new
// receipt (the module's dataset entering insert) starts with none.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

inline constexpr const char* kLegendaGradeDatasDesconsiderar = "Datas Desconsiderar";
// A schedule's date to disregard outside the vacation it is taken into:
// kMsgDataDesconsiderarFora1 + the date + kMsgDataDesconsiderarFora2.
inline constexpr const char* kMsgDataDesconsiderarFora1 = "Data a Desconsiderar ";
inline constexpr const char* kMsgDataDesconsiderarFora2 = " Fora do Período de Férias!";
std::string TextoDataDesconsiderarFora(fw::TnData data);

// The rows of one receipt, by its five key columns.
inline constexpr const char* kSQLDatasDesconsiderarRecibo =
    "select Data from RECIBOFERIASDIASDESCON where CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = "
    ":CodigoFuncContr and DataInicial = :DataInicial and DataInicialFerias = :DataInicialFerias and "
    "SeqReciboFerias = :SeqReciboFerias order by Data";
inline constexpr const char* kSQLExcluirDatasDesconsiderarRecibo =
    "delete from RECIBOFERIASDIASDESCON where CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = "
    ":CodigoFuncContr and DataInicial = :DataInicial and DataInicialFerias = :DataInicialFerias and "
    "SeqReciboFerias = :SeqReciboFerias ";
// The schedule row's dates that a receipt of its key takes over.
inline constexpr const char* kSQLDatasDesconsiderarProgramacao =
    "select Data from PROGFERIASDIASDESCON where CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = "
    ":CodigoFuncContr and DataInicial = :DataInicial and InicProgFerias = :InicProgFerias and "
    "SeqReciboFerias = :SeqReciboFerias order by Data";
inline constexpr const char* kSQLInserirDataDesconsiderarRecibo =
    "insert into RECIBOFERIASDIASDESCON (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
    "SEQRECIBOFERIAS, DATA) values (:CodigoEmpresa, :CodigoFuncContr, :DataInicial, :DataInicialFerias, "
    ":SeqReciboFerias, :Data)";

class TnDatasDesconsiderarRecibo {
 public:
  explicit TnDatasDesconsiderarRecibo(fw::TnDMClientDataSet& modulo);
  ~TnDatasDesconsiderarRecibo();
  TnDatasDesconsiderarRecibo(const TnDatasDesconsiderarRecibo&) = delete;
  TnDatasDesconsiderarRecibo& operator=(const TnDatasDesconsiderarRecibo&) = delete;

  // What the grid's handlers ask of the receipt module (each may be unset):
  // put the receipt in edit state, rerun its rule of DIASFERIAS (the
  // summary; the end date is not recomputed here), and the two abono rules.
  struct TnAcoesRecibo {
    std::function<void()> colocarEmEdicao;
    std::function<void()> configurarDiasFerias;
    std::function<void()> atualizarAbono;
    std::function<void()> calcularDataAbono;
  };
  TnAcoesRecibo Acoes;
  // In cloud mode the list is read again from the stored rows before it is
  // handed out (the web client edits them through the detail module);
  // `calculandoProgramadas`: the scheduled-calculation flag of the receipt.
  bool calculandoProgramadas = false;
  // The scheduled calculation drives the receipt: it keeps no grid of its
  // own (its list only) and writes no rows, the run copying the schedule's
  // rows itself once the receipt is saved.
  bool semGrade = false;

  // The grid "Datas Desconsiderar" (one column DATA).
  fw::TnClientDataSet& Grade() { return grade_; }
  const fw::TnClientDataSet& Grade() const { return grade_; }

  const std::vector<fw::TnData>& ListaDatasDesconsiderar();
  void DefinirDatasDesconsiderar(std::vector<fw::TnData> datas);
  // Loads the receipt's rows into the grid and the list.
  void CarregarDiasDesconsiderar();
  // Rebuilds the list from the grid (rows without a date are dropped).
  void AtualizarDatasDesconsiderar();
  // Empties the grid and the list.
  void LimparDiasDesconsiderar();
  // Rewrites the receipt's rows from the grid in transaction 1 of the
  // connection: joins the receipt's save when it is open there, so that a
  // failure undoes the save too. Bound parameters. Nothing for the web
  // client, which writes the rows through TnRuvDMReciboFeriasDiasDescon.
  void GravarDatasDesconsiderar();
  // How many dates the list holds.
  int Quantidade() const;
  // Whether the receipt keeps the grid (not for the web client, nor while
  // the scheduled calculation drives it).
  bool TemGrade() const;

  // The schedule row's dates to disregard (PROGFERIASDIASDESCON of the
  // receipt's company, contract, period, vacation start and sequence) taken
  // over for the vacation from `inicio` to `fim`: each must lie between the
  // start and the end lengthened by the dates the list counted before
  // (TextoDataDesconsiderarFora for the first that does not; nothing is
  // taken over then). With the grid they become its rows; without it the
  // list holds them and, for the web client, they are written with the
  // receipt (GravarDatasDesconsiderar). Answers how many of them count.
  int ImportarDatasProgramacao(fw::TnData inicio, fw::TnData fim);
  // The schedule row's dates of the receipt's key, as stored.
  std::vector<fw::TnData> DatasProgramacao() const;

  // The grid's after-post, after-edit and after-delete handlers.
  void AoGravarDataDesconsiderar();
  void AoEditarDataDesconsiderar();
  void AoExcluirDataDesconsiderar();

 private:
  void LigarGrade();
  void DesligarGrade();
  // The grid's handlers off while this unit fills or walks the grid, back on
  // however it ends.
  class TnGradeDesligada {
   public:
    explicit TnGradeDesligada(TnDatasDesconsiderarRecibo& d) : d_(d) { d_.DesligarGrade(); }
    ~TnGradeDesligada() { d_.LigarGrade(); }
    TnGradeDesligada(const TnGradeDesligada&) = delete;
    TnGradeDesligada& operator=(const TnGradeDesligada&) = delete;

   private:
    TnDatasDesconsiderarRecibo& d_;
  };
  // Drops the grid's rows without a date (the grid's handlers off).
  void RemoverDatasVazias();
  int DiasAbono() const;

  fw::TnDMClientDataSet& modulo_;
  fw::TnClientDataSet grade_;
  std::vector<fw::TnData> datas_;
  // Taken over from the schedule where there is no grid, to be written
  // with the receipt.
  std::optional<std::vector<fw::TnData>> importadas_;
  fw::TnLigacaoEvento ligPost_{}, ligEdit_{}, ligDelete_{}, ligNovoRecibo_{};
  bool ligado_ = false;
};

}  // namespace corvane
