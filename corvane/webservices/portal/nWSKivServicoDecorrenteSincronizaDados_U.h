#pragma once
// The batch of the companion portal's derived services (Tavirel Kiv): what a
// module fills with its saved rows and sends once the save has committed.
// Every kind of item (terminations, vacations, admissions, RPA payments)
// has its variant, which only says which company and establishment govern
// an item and what record it becomes; the queue, the establishment rule
// and the send are this one's.
//
// An item is queued when the row of its establishment has a non-zero
// STATUSSINCKIV (no row: never), unless an equal record is queued already;
// records keep the order they were offered in. The establishment's row is
// kept and read again, on the same statement with the new values bound,
// only when the company or establishment differ from the kept row's.
// Sincronizar sends every record through ClienteKivAtual(), one after the
// other, hands each reply to the caller's handler, and then empties the
// queue and the kept row, also when a handler throws. A record the client
// fails to send (it throws) reaches the handler as a failed reply with the
// error's text, and the next records are still sent: the callers show each
// failure and a single unreachable record must not hold back the others.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "corvane/webservices/portal/nWebServiceKivServicoDecorrente_U.h"
#include "platform/payroll/rules/nSincronizaKivDecorrente_U.h"

namespace fw {
class TnClientDataSet;
}

namespace corvane {

// The establishment's row a batch reads (bound parameters).
inline constexpr const char* kSqlEstabSincronizacaoKiv =
    "SELECT CODIGOEMPRESA, CODIGOESTAB, STATUSSINCKIV, CODIGOTABFERIADO, INSCRFEDERAL FROM ESTAB "
    "WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESTAB = :CODIGOESTAB";
// The establishment that governs the items of a worker: the head office.
inline constexpr int kEstabSincronizacaoKivFuncionario = 1;

// The kept establishment row, its columns by name (a missing row: all 0).
struct TnCdsEstabMap {
  int CodigoEmpresa = 0;
  int CodigoEstab = 0;
  int StatusSincKiv = 0;
  int CodigoTabFeriado = 0;
  std::string InscrFederal;
};

// The key of a worker on the portal: the contract, "_" and the name without
// accents, in upper case, each blank replaced by "_" ("123_SAO_JOAO_NETO"
// for contract 123 and "São João Neto").
std::string ChaveKivFuncionario(int contrato, const std::string& nome);

// The record of a worker's item: the tag, the company and inscription of the
// row, the worker's key and the two dates (no establishment code).
TnDadosEnvio DadosEnvioFuncionarioKiv(const char* tipo, const TnCdsEstabMap& estab, int contrato,
                                      const std::string& nome, fw::TnData referencia, fw::TnData pagamento);

// Whether two queued records are the same; empty: every field equal.
using TnComparadorDadosEnvio = std::function<bool(const TnDadosEnvio&, const TnDadosEnvio&)>;

// The queue, the kept establishment row and the send, whatever the item.
class TnFilaKivServicoDecorrente {
 public:
  TnFilaKivServicoDecorrente();
  ~TnFilaKivServicoDecorrente();
  TnFilaKivServicoDecorrente(const TnFilaKivServicoDecorrente&) = delete;
  TnFilaKivServicoDecorrente& operator=(const TnFilaKivServicoDecorrente&) = delete;

  // The row of the company's establishment when it synchronises; else nullptr.
  const TnCdsEstabMap* EstabSincronizavel(int empresa, int estab);
  // Appends the record unless an equal one is queued.
  void Enfileirar(TnDadosEnvio dados, const TnComparadorDadosEnvio& comparador);
  void Clear() { dados_.clear(); }
  int Count() const { return static_cast<int>(dados_.size()); }
  const std::vector<TnDadosEnvio>& Dados() const { return dados_; }
  void Sincronizar(const payroll::TnTratarRetornoKiv& tratar);

 private:
  void LerEstab(int empresa, int estab);

  std::vector<TnDadosEnvio> dados_;
  std::unique_ptr<fw::TnClientDataSet> cdsEstab_;
  TnCdsEstabMap estab_;
};

template <class T>
class TnWSKivServicoDecorrenteSincronizaDados : public payroll::ITnSincronizaKiv<T> {
 public:
  void Add(const T& dados) override {
    const TnCdsEstabMap* estab = fila_.EstabSincronizavel(PegarEmpresaItem(dados), PegarEstabItem(dados));
    if (!estab) return;
    fila_.Enfileirar(MontarDadosEnvio(dados, *estab), PegarComparador());
  }
  void Clear() override { fila_.Clear(); }
  int Count() const override { return fila_.Count(); }
  bool PodeSincronizar() const override { return Count() > 0; }
  void Sincronizar(const payroll::TnTratarRetornoKiv& tratar) override { fila_.Sincronizar(tratar); }

  // The queued records, in order.
  const std::vector<TnDadosEnvio>& Dados() const { return fila_.Dados(); }

 protected:
  // The company and establishment whose row decides whether the item goes.
  virtual int PegarEmpresaItem(const T& dados) const = 0;
  virtual int PegarEstabItem(const T& dados) const = 0;
  // The item's record, from the item and the establishment's row.
  virtual TnDadosEnvio MontarDadosEnvio(const T& dados, const TnCdsEstabMap& estab) const = 0;
  virtual TnComparadorDadosEnvio PegarComparador() const { return {}; }

 private:
  TnFilaKivServicoDecorrente fila_;
};

}  // namespace corvane
