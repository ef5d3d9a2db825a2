#pragma once
// The teacher tables of the previous way of paying teachers by class type:
// class types and the pay item that pays each (TIPOAULA), the pay item of a
// class type per kind of leave (EVAFASTPROF, a detail of the class type),
// the class-hour values per class type, grade and start (HORAAULA) and the
// teachers' entry and exit times (HORARIOPROF). Their rows stay readable and
// editable, but class types, class-hour values and timetables take no new
// rows: those belong to the newer teacher routine.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgInclusaoRotinaAntiga =
    "Não será permitido a inclusão de dados.\rEstá rotina será desabilitada! Favor efetuar a migração dos dados "
    "para a rotina NOVA\rMenu: Utilitários / Converter Contrato para Professor Novo";
inline constexpr const char* kMsgTipoAfastamentoInvalido = "Tipo de Afastamento Inválido!";

// The kinds of leave a class type pays by its own item (EVAFASTPROF.TIPOAFAST).
bool TipoAfastamentoProfessorValido(int tipo);
// "Evento '12 - Aula Noturna' já está cadastrado!"; without a description
// "Evento '12' já está cadastrado!".
std::string TextoEventoJaCadastrado(const std::string& evento, const std::string& descricao);

// A table of the previous routine that takes no new rows: an insertion is
// refused before anything is written; changes and deletions go on.
class TnRuvDMSemInclusaoProf : public fw::TnDMClientDataSet {
 public:
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
};

class TnRuvDMTipoAula : public TnRuvDMSemInclusaoProf {
 public:
  void DataModuleCreate() override;
  void ValidarDado() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;

 private:
  void ChecarEventoUnico();
};

class TnRuvDCTipoAula : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

// The master class type gives CODIGOTIPOAULA.
class TnRuvDMEvAfastProf : public fw::TnDMClientDataSet {
 public:
  void ValidarDado() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
};

class TnRuvDCEvAfastProf : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

class TnRuvDMHoraAula : public TnRuvDMSemInclusaoProf {
 public:
  void nClientDataSetAfterInsert() override;
};

class TnRuvDCHoraAula : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

class TnRuvDMHorarioProf : public TnRuvDMSemInclusaoProf {};

class TnRuvDCHorarioProf : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMTipoAula_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMTipoAula_U
