#pragma once
// What a saving module hands the companion portal (Tavirel Kiv) of its
// saved rows: the item records of terminations, vacations, admissions and
// RPA payments, the batch every one of them fills (ITnSincronizaKiv), and a
// factory of batches per kind of item. The portal's units lie in a later
// folder than most savers, so they install the factories at start-up
// (DefinirFabricaSincronizaKiv) and take them back at shut-down; while a
// kind has no factory, NovoSincronizaKiv answers none and nothing is queued.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/values/nData_U.h"

namespace payroll {

// A saved termination (or notice).
struct TnRescisao {
  int CodigoEmpresa = 0;
  int CodigoFuncContr = 0;
  fw::TnData DataResc;
  fw::TnData DataPgtoResc;
  std::string NomeFunc;
};

// A saved vacation (receipt or schedule).
struct TnFerias {
  int CodigoEmpresa = 0;
  int CodigoFuncContr = 0;
  std::string NomeFunc;
  fw::TnData DataInicialFerias;
  fw::TnData DataPgto;
};

// A staged admission.
struct TnAdmissao {
  int CodigoEmpresa = 0;
  int CodigoFuncContr = 0;
  std::string NomeFunc;
  fw::TnData DataAdm;
};

// A payment to a third party. NumeroRPA is the payment's sequence as text.
struct TnRPA {
  int CodigoEmpresa = 0;
  int CodigoEstab = 0;
  fw::TnData Competencia;
  std::string NumeroRPA;
  std::string CodigoTerceiro;
  fw::TnData Vencimento;
};

// The portal's reply to one record: its text, whether it was taken, its messages.
using TnTratarRetornoKiv =
    std::function<void(const std::string& retorno, bool sucesso, const std::vector<std::string>& mensagens)>;

// One batch of a save: Add for each saved row, then, once the save has
// committed, PodeSincronizar and Sincronizar; the caller frees it after.
template <class T>
class ITnSincronizaKiv {
 public:
  virtual ~ITnSincronizaKiv() = default;
  // Queues the item when its establishment may synchronise and an equal
  // record is not queued; otherwise nothing.
  virtual void Add(const T& dados) = 0;
  virtual void Clear() = 0;
  virtual int Count() const = 0;
  // At least one record is queued.
  virtual bool PodeSincronizar() const = 0;
  // Sends every queued record, hands each reply to tratar, empties the queue.
  virtual void Sincronizar(const TnTratarRetornoKiv& tratar) = 0;
};

template <class T>
using TnFabricaSincronizaKiv = std::function<std::unique_ptr<ITnSincronizaKiv<T>>()>;

// The factory of a kind (nullptr: back to none).
template <class T>
void DefinirFabricaSincronizaKiv(TnFabricaSincronizaKiv<T> fabrica);
// A new batch of a kind; none while no factory is installed.
template <class T>
std::unique_ptr<ITnSincronizaKiv<T>> NovoSincronizaKiv();

extern template void DefinirFabricaSincronizaKiv<TnRescisao>(TnFabricaSincronizaKiv<TnRescisao>);
extern template void DefinirFabricaSincronizaKiv<TnFerias>(TnFabricaSincronizaKiv<TnFerias>);
extern template void DefinirFabricaSincronizaKiv<TnAdmissao>(TnFabricaSincronizaKiv<TnAdmissao>);
extern template void DefinirFabricaSincronizaKiv<TnRPA>(TnFabricaSincronizaKiv<TnRPA>);
extern template std::unique_ptr<ITnSincronizaKiv<TnRescisao>> NovoSincronizaKiv<TnRescisao>();
extern template std::unique_ptr<ITnSincronizaKiv<TnFerias>> NovoSincronizaKiv<TnFerias>();
extern template std::unique_ptr<ITnSincronizaKiv<TnAdmissao>> NovoSincronizaKiv<TnAdmissao>();
extern template std::unique_ptr<ITnSincronizaKiv<TnRPA>> NovoSincronizaKiv<TnRPA>();

}  // namespace payroll
