#pragma once
// Step 2 of the monitor, for the whole database: the change log
// (ORDEMHISTORICO) loses, window by window (10000 rows), the rows that can
// never give an eSocial transaction (nPreDadosControle_U.h decides), until a
// window deletes nothing; then what remains up to the run's bound (the
// highest SEQHISTORICO when the replication begins) is copied to the
// pre-data of every company it concerns, 500 companies a transaction, and
// the change log and the history rows no pre-data row needs go. Rows written
// after the bound wait for the next run. Registered with the step factory
// for code 2; company, bookkeeping and environment are not used.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "nDPUtilitarioPadraoMonitorTransmissaoEventos_U.h"
#include "nPreDadosControle_U.h"

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace ostrel {

inline constexpr const char* kMsgErroSaneamentoPreDados = "Houve um erro no saneamento dos pré-dados. Erro: %s.";
inline constexpr const char* kMsgErroReplicarPreDados = "Erro replicando pré dados por empresa. Erro: %s.";

class TnPreDadosSaneamento : public TnUtilitarioPadraoTransmissaoEventos {
 public:
  TnPreDadosSaneamento();
  ~TnPreDadosSaneamento() override;
  void Processar() override;

  void Sanear();
  // Copies and cleans up the change log up to `limite`.
  void Replicar(std::int64_t limite);
  // The number of companies of each replication group of the last run.
  const std::vector<std::size_t>& TamanhosGrupos() const { return tamanhosGrupos_; }
  // The windows the last sanitation examined.
  int JanelasExaminadas() const { return janelas_; }

 private:
  void CarregarJanela();
  void CarregarCursores();
  TnMapaExclusao ExaminarJanela();
  void ReplicarGrupo(int de, int ate, std::int64_t limite, const std::vector<std::string>& tabelas);
  void LimparReplicados(std::int64_t limite, const std::vector<std::string>& tabelas);

  std::unique_ptr<fw::TnClientDataSet> FCursorGeral;
  TnCursoresHistorico FListaCursorDetalhe;
  std::vector<std::string> FListaTabelas;
  std::unique_ptr<TnPreDadosControle> FPreDadosControle;
  std::vector<std::size_t> tamanhosGrupos_;
  int janelas_ = 0;
};

}  // namespace ostrel

namespace nPreDadosSaneamento_U {
void Inicializar();
void Finalizar();
}  // namespace nPreDadosSaneamento_U
