#pragma once
// The write of the imported admissions that are ready (IMPXML rows with
// ADMISSAO 2) into persons, contracts and their first histories, as the
// import's work area calls it: the work rows handed in, single mode for the
// selected worker alone, then the run.
#include <memory>

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace corvane {

class iImpXMLPersistencia {
 public:
  virtual ~iImpXMLPersistencia() = default;
  // The work rows (company, CPF, admission date, ADMISSAO); not owned.
  virtual iImpXMLPersistencia& SetarDataSet(fw::TnClientDataSet& impXML) = 0;
  // Only the admissions of the worker of the current work row.
  virtual iImpXMLPersistencia& EhPersistenciaUnica() = 0;
  // The checks, the default rows, then every ready admission in one
  // transaction; raises on failure with nothing of the run written.
  virtual void PersistirAdmissao() = 0;
};

}  // namespace corvane
