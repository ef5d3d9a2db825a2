#pragma once
// The fixed entries of the company's workers (EVENTOFIXO): a pay item with
// its reference or value that every calculation of the contract takes from
// COMPETINICIAL on, up to COMPETFINAL (empty: open-ended). One grid of every
// entry of the selected company.
//
// Typing: the pay item decides which of the reference and the value is open
// (TnRuvOEventosFixoVariavel); items from 5000 up are the system's and are
// refused outside an import; the beneficiary is open only for the items
// that take one. The reference of an item that counts hours, kept in
// minutes, reads and is typed as time (payroll::TnTextosReferenciaHoras).
//
// Saving checks, in this order (the first failure ends the save):
//   the inactive field of the reference and the value is stored as 0;
//   a new entry equal to a stored one of the contract (same item, and the
//   same cost centre, other company and class type where the new one names
//   them) asks whether to include it ("Não": "Inclusão cancelada!");
//   then, outside an import: a zero value of an apportioned procedure; the
//   judicial-pension beneficiary; the analytic cost centre; both or neither
//   of cost centre and other company; the other company's type; credit and
//   vacation structures; the teacher's class type; the overtime limit; the
//   item's status in the company; then the other company's default cost
//   centre and the private-pension rules (TnRuvUtilPrevidenciaComplementar),
//   whose competences the save adjusts in the same transaction.
// Every insert, change and delete also checks that the user may act on the
// company and the active period.
#include <string>

#include "nRegrasGradeLancamento_U.h"
#include "nRuvOEventosFixoVariavel_U.h"
#include "platform/framework/modules/nCoresGrade_U.h"
#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"
#include "platform/payroll/rules/nReferenciaHoras_U.h"
#include "platform/payroll/rules/nRegrasEventoEmpresa_U.h"  // kMsgTipoOutraEmpresa

namespace corvane {

inline constexpr const char* kRelatorioEventoFixo = "nruvRREventoFixo";
inline constexpr const char* kMsgEventoFerias =
    "Eventos de férias não podem ser lançados nos Eventos Fixos. Efetue o lançamento diretamente no Movimento de "
    "Férias.";

// The selection of the fixed-entry screens: an open-ended entry passes any
// lowest last competence (CompetFinal_MAIORIGUAL), which the selection
// publishes as a text and the statement binds as a date.
inline constexpr const char* kVerificaSelecaoEventoFixo = "CodigoEmpresa;CompetFinal_MAIORIGUAL;DataDem_MAIORIGUAL";
std::optional<std::string> CondicaoCompetFinalAberta(const fw::TnNomeSelecao& nome, const std::string& alias);
void TiparCompetFinal(fw::TnParametros& parametros);

// Rows of a dismissed worker's contract show in red.
class TnRuvDMEventoFixo : public fw::TnDMClientDataSetRescisao,
                          public fw::ITnCoresGrade,
                          public payroll::TnTextosReferenciaHoras,
                          public ITnModuloEventoFixo {
 public:
  std::string CorDaLinha(int linha) const override;
  std::string PegarVerificaSelecao() const override;
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;
  void PrepararSQL(std::string& sql, fw::TnParametros& parametros) override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetBeforeDelete() override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  bool nClientDataSetSetText(fw::TnField& campo, std::string_view texto) override {
    return Horas().DefinirTexto(campo, texto);
  }

  // What the web client asks of a pay item: its mask, reference kind and
  // procedure ({"Maskara", "REFEREVENTO", "CODIGOPROCED"}), as JSON.
  static std::string PegarConfigCodigoEvento(int codigoFuncContrato, int codigoEvento);

 private:
  int Inteiro(std::string_view campo) const { return regras_.Inteiro(campo); }
  void ChecarRubricaESocial();
  void ChecarTipoOutraEmpresa();
  void ChecarEstrutura();
  void ChecarPrevidencia();

  TnRegrasGradeLancamento regras_{*this};
};

// Read only, the contract's name and the pay item's description beside.
class TnRuvDCEventoFixo : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override;
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;
  void PrepararSQL(std::string& sql, fw::TnParametros& parametros) override;
  void ConfigurarCampo(fw::TnField* campo) override;
};

}  // namespace corvane

namespace nRuvDMEventoFixo_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEventoFixo_U
