#pragma once
// The variable entries of intermittent workers (EVENTOINTERMITENTEVAR): pay
// items typed per worker, convocation and competence, outside any receipt,
// which the engine takes into the receipt of that convocation and
// competence. The base holds the fields and the rules; three screens show
// the same table under one header value typed above the grid (the worker,
// the convocation or the pay item, TnFatosTelaEventoIntermitente), their
// rows those of the active company and of that value.
//
// A row: the active company; calculation type and receipt sequence 1; the
// header's value in its column (a new row with an empty header is refused on
// the header, "É Necessário indicar o código para ..."); reference and value
// as the item takes them (procedure 75 by reference); the competence
// proposed from the convocation's start (ObterCompetConvocacao) once worker
// and convocation are known.
//
// The reference of an item counted in hours (procedure 0, 3, 16, 20, 23,
// 24, 93, 97 or 98; reference kind 1; kind 4 with procedure 1, 4 or 36) is
// read as the item's mask keeps it (payroll::LerMinutosPelaMascara):
// an hours item's "8,30" or "8.30" as the company counts hours (eight hours
// thirty minutes, or eight hours and thirty hundredths with gHoraCent "1"),
// "8:30" always as the clerk counts them (eight hours thirty minutes); kept
// in minutes, as the engine reads hour references, and shown as time. Any
// other item's reference is a plain number.
//
// Saving checks, in order: the competence within the months of the worker's
// convocation; the item's eSocial rubric in force at the competence; the
// item active for the company; the insertion limit; then the framework's
// lookups. Every row saved here is of origin 2 (typed), stamped with its
// user and time.
#include <string>
#include <vector>

#include "nEntradaEventoIntermitente_U.h"
#include "nRuvEventoIntermitenteInterface_U.h"
#include "corvane/payitems/nRegrasGradeLancamento_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/payroll/rules/nReferenciaHoras_U.h"

namespace corvane {

inline constexpr const char* kCaptionEventoIntermitenteVar = "Eventos Intermitentes";
inline constexpr const char* kMsgCompetenciaConvocacao =
    "Competência deverá compreender as data Inicial e Final da Convocação";

// What sets one screen apart (SetTipoCadEveIntVar: 1 by worker, 2 by pay
// item, 3 by convocation).
struct TnFatosTelaEventoIntermitente {
  int tipo = 0;
  const char* campo = "";           // the row's column of the header value
  const char* parametro = "";       // the header input, and the caller's parameter
  const char* legenda = "";         // "( &1 ) Funcionário"
  const char* mensagemVazio = "";   // the empty header's refusal
  const char* botaoFoco = "";       // the desktop's hidden ALT+1 button
  const char* filtro = "";          // "CodigoEmpresa = %d and CodigoFuncContr = %d  "
  const char* lookupClasse = "";    // the header's lookup
  const char* lookupResultado = "";
  const char* competenciaAoMudar = "";  // the field whose change proposes the competence
  const char* chavesFuncionario = "";   // the worker lookup's keys
  const char* chavesConvocacao = "";    // the convocation lookup's keys
  bool referenciaVaziaZero = false;     // an empty reference is written 0
  const char* tabelaInicial = "";       // the header starts on the company's lowest code there; "": empty
};

class TnRuvDMEventoIntermitenteVar : public fw::TnDMClientDataSet,
                                     public IEventoIntermitenteInterface,
                                     public payroll::TnTextosReferenciaHoras {
 public:
  TnRuvDMEventoIntermitenteVar() = default;

  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void ColetarErrosCampos(std::vector<fw::TnErroCampo>& erros) override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void nClientDataSetBeforeInsert() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetAfterPost() override;
  void nClientDataSetAfterCancel() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetDefIntEnter(fw::TnField& campo) override;
  bool nClientDataSetSetText(fw::TnField& campo, std::string_view texto) override;

  // ---- IEventoIntermitenteInterface
  void CriarCabecalho() override;
  void AplicarFiltroCabecalho() override;
  void FixarCabecalhoDosParametros() override;
  int CodigoCabecalho() const override;
  std::string NomeCabecalho() const override { return fatos_.parametro; }
  std::string CampoCabecalho() const override { return fatos_.campo; }
  void FocarCabecalho() override { entrada_.Focar(fatos_.parametro); }
  void EntrarGrade() override;
  void SairGrade() override;
  std::string MensagemCabecalhoVazio() const override { return fatos_.mensagemVazio; }
  int GetEmpresaAtiva() const override;

  void SetTipoCadEveIntVar(const TnFatosTelaEventoIntermitente& fatos) { fatos_ = fatos; }
  int TipoCadEveIntVar() const { return fatos_.tipo; }
  // The field the desktop's focus is on (the header by its input's name).
  const std::string& CampoFoco() const { return entrada_.CampoFoco(); }

 private:
  void ConfigurarLookups();
  void ProporCompetencia();
  void ChecarCompetenciaConvocacao();
  bool CabecalhoVazioNaLinha() const;
  bool ReferenciaEmHoras() const;
  int ConfigurarReferencia();
  void ChecarCabecalhoNaLinha();

  TnFatosTelaEventoIntermitente fatos_;
  TnRegrasGradeLancamento regras_{*this};
  TnEntradaEventoIntermitente entrada_{*this, true};
  bool filtroPendente_ = false;
};

// The lookup twins list company, contract, item, convocation, competence,
// reference, value, other company and class type, in the order of their key.
class TnDMConsultaEventoIntermitente : public fw::TnDMConsulta {
 public:
  std::string TextoSQL() const override;
};

class TnRuvDCEventoIntermitenteVar : public TnDMConsultaEventoIntermitente {};

}  // namespace corvane

namespace nRuvDMEventoIntermitenteVar_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEventoIntermitenteVar_U
