#pragma once
// The qualification history of a contract (FUNCQUALIF): what the worker
// qualified in and when, the institution that gave it (a contract of the
// company, a third party or another company), the improvement course with its
// workload and result, and the scanned certificate. The course's skills and
// competences show under the row, read only: they belong to the course.
#include <string>

#include "nRuvDMCDSDataInicial_U.h"
#include "platform/framework/modules/nCoresGrade_U.h"

namespace corvane {

inline constexpr const char* kMsgQualificacaoInvalida = "Código da Qualificação Inválido!";

// The course details shown under a qualification, when their classes are
// installed.
inline constexpr const char* kClasseHabilidadesCursoQualif = "TnRuvDMCursoAperfHabilidadeQualif";
inline constexpr const char* kClasseCompetenciasCursoQualif = "TnRuvDMCursoAperfCompetenciaQualif";

// A detail shown and never edited: no insert, edit or delete, its rows read
// only (and so never deleted with the master's row).
void MostrarSomenteLeitura(fw::TnDMClientDataSet& detalhe);

// The colour of a course result (STATUSQUALIFCURSO): 1 Qualificado green,
// 2 Reprovado red, 3 Desistente blue; empty for none.
std::string CorStatusQualificacao(const fw::TnValor& status);

// Each row shows in the colour of its course result.
class TnRuvDMFuncQualif : public TnRuvDMCDSDataInicial, public fw::ITnCoresGrade {
 public:
  std::string CorDaLinha(int linha) const override;
  void DataModuleCreate() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void ValidarDado() override;

 private:
  // The institution columns of the kinds not chosen hold nothing.
  void LimparInstituicaoDesabilitada();
};

// The lookup twin, with the worker's name and the qualification's description.
class TnRuvDCFuncQualif : public TnRuvDCCDSDataInicial {
 public:
  void ConfigurarCampo(fw::TnField* campo) override;
  // The grid's orders: by name and start, by name and qualification, by
  // contract and qualification.
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMFuncQualif_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncQualif_U
