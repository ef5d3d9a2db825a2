#pragma once
// The automatic settlement of occurrences: a run lists the filters of the
// debts it touched (AddFiltroOcorrenciaVesk), and at its end settles or
// reopens the occurrences those filters designate. What an occurrence is
// belongs to the suite's debt control, which is not part of this system: the
// list is handed to a service (TnServicoOcorrencias) that changes nothing
// until one is installed.
#include <memory>
#include <string>
#include <vector>

namespace report {

// One filter of the list: the table of the debt and its condition
// ("CODIGOEMPRESA = 1 AND CHAVEDEBITOGPS = 12").
struct TFiltroBaixaAutomatica {
  std::string tabela;
  std::string filtro;
  bool operator==(const TFiltroBaixaAutomatica&) const = default;
};

// The service that settles and reopens occurrences.
class TnServicoOcorrencias {
 public:
  virtual ~TnServicoOcorrencias() = default;
  // The run's list was emptied.
  virtual void Limpar(const std::string& texto) { (void)texto; }
  virtual void Baixar(const std::vector<TFiltroBaixaAutomatica>& filtros, int acao, const std::string& texto) {
    (void)filtros, (void)acao, (void)texto;
  }
  virtual void Reabrir(const std::vector<TFiltroBaixaAutomatica>& filtros, int acao, const std::string& texto) {
    (void)filtros, (void)acao, (void)texto;
  }
};

// The process-wide service; the default one changes nothing. Installing null
// brings the default back.
TnServicoOcorrencias& ServicoOcorrencias();
void InstalarServicoOcorrencias(std::shared_ptr<TnServicoOcorrencias> servico);

// The list of one run. A sub-process shares the list of the process that
// drives it, so that what it clears is settled by its driver's call.
class TnControleBaixaAutomatica {
 public:
  void Adicionar(TFiltroBaixaAutomatica filtro);
  void Limpar(const std::string& texto);
  void Baixar(int acao, const std::string& texto) const;
  void Reabrir(int acao, const std::string& texto) const;
  const std::vector<TFiltroBaixaAutomatica>& Filtros() const { return filtros_; }

 private:
  std::vector<TFiltroBaixaAutomatica> filtros_;
};

}  // namespace report
