#pragma once
// The worked days of an intermittent contract in a lawsuit
// (PROCTRABINTERMITENTE), the contract form's page "Intermitente"; the right
// is the lawsuit header's. Sequence 1 of each competence is made empty when
// the contract is saved (nCompetenciasProcTrab_U.h); the person adds the
// days. The checks, after the framework's: the competence within the
// contract's period; hours only for a company of tax classification 22
// (else emptied, told outside the web executable when not 0); a day that
// exists in the competence's month; one row per day while inserting.
// Deleting the last row of a competence tells that fewer months remain.
// After each applied change of a company not of classification 22, the
// hours of every row of the contract are emptied; the open instances are
// refreshed.
#include "nDetalhesContratoProcTrab_U.h"

namespace corvane {

inline constexpr const char* kClasseProcTrabIntermitente = "TnRuvDMProcTrabIntermitente";
inline constexpr const char* kMsgHoraSoClassificacao22 =
    "Preenchimento do campo \"Hora\" é exclusivo para Empresas com Classificação Tributária 22";
inline constexpr const char* kMsgDiaInvalido = "Informe um dia válido";
inline constexpr const char* kMsgDiaJaCadastrado = "Já existe este dia cadastrado para esta competência.";

// Whether the company's eSocial configuration gives tax classification 22.
bool EhClassificacao22ProcTrab(int codigoEmpresa);

class TnRuvDMProcTrabIntermitente : public TnDMDetalheContratoProcTrab {
 public:
  void ValidarDado() override;
  void nClientDataSetBeforeDelete() override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

 private:
  void ChecarPeriodo();
  void ChecarHoras();
  void ChecarDia();
};

// An editing grid too, keyed without the competence; it shows the lawsuit,
// the worker, the sequences and the competence.
class TnRuvDCProcTrabIntermitente : public fw::TnDMClientDataSet {
 public:
  void ConfigurarTabela() override;
  std::string ChavePrimaria() const override {
    return "CODIGOEMPRESA;NRPROCTRAB;CPFTRAB;IDESEQTRAB;SEQUENCIA;SEQINTERMITENTE";
  }
};

}  // namespace corvane

namespace nRuvDMProcTrabIntermitente_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMProcTrabIntermitente_U
