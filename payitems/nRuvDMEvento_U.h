#pragma once
// The pay-item catalogue (EVENTO), shared by every company of the database.
// Codes 1 to 4999 are the users' pay items; from 5000 up they are the
// system's own, shown read-only, as are the vacation-advance items (their
// structure codes below), which another screen maintains.
//
// Its value lists, captions and automatic code are the EVENTO entries of
// schema/catalog.tbl; what depends on the row is here:
// - a new row gets its defaults after the insert, and its fifteen
//   classification fields when the structure is left: those of the pay item
//   of lowest code with that structure, else 0 (CLASSIFRESCISAO and
//   ORIGEMDADODIRF 1); a field already filled is never overwritten;
// - a structure typed as a text that is not a code is searched by its
//   description (TnRuvDPListaEstrutura);
// - a pay item that only forms bases for others (GRAVAREVENTO "0" or
//   EVENTOFORMARBASES "1") has its incidences disabled and neutral.
#include <string>
#include <string_view>

#include "nRuvORelacEventoIncid_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

using namespace fw;

inline constexpr int kUltimoEventoUsuario = 4999;
inline constexpr const char* kMascaraEstrutura = "99.99.99.99.99.99.99";
inline constexpr const char* kMsgNenhumaEstrutura = "Nenhuma estrutura localizada!";
inline constexpr const char* kSemProcessoPersonalizado = "Nenhum Processo Personalizado Encontrado = 0";
// The host setting naming the folder of the custom procedures (*.npd): the
// global parameter, else the environment of the host.
inline constexpr const char* kParamCaminhoProcessos = "gCaminhoProcessos";
inline constexpr const char* kAmbienteCaminhoProcessos = "TAVIREL_PROCESSOS";

// The fields a new pay item takes from the first pay item of its structure.
inline constexpr const char* kCamposClassificacao[] = {
    "SALFIXO",       "SALCONTRIB",       "SALADIC",        "SALCOMIS",         "SALHORAEXTRA",
    "SAL1TERCFERIAS", "REMUNERACAO",     "REMUNRESCISAO",  "CLASSIFRESCISAO",  "ORIGEMDADODIRF",
    "LOCALINFORMEDIRF", "FORMAINFORMEDIRF", "REMUNCAGED",  "REMUNSEGDESEMPPENANT", "REMUNSEGDESEMPULT"};

// Whether the pay item may be changed here: a user code, and not one of the
// vacation-advance items.
bool EventoEditavel(int codigoEvento, int codigoProced, std::string_view codigoEstrut);

class TnRuvDMEvento : public TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void AtualizarAcoesModulo() override;
  void ConfigurarCampo(TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetNewRecord() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetAfterPost() override;
  void nClientDataSetAfterCancel() override;
  void nClientDataSetChange(TnField& campo) override;
  void nClientDataSetDefIntExit(TnField& campo) override;
  bool nClientDataSetSetText(TnField& campo, std::string_view texto) override;

  // The structure code a typed filter finds (a code with commas or points,
  // or words of the description); empty when no single structure matches.
  std::string ProcurarApelido(std::string_view filtro);
  // The custom procedures' drop-down from the host's folder of *.npd files.
  void BuscarProcedPersonalizado();
  bool Editavel() const { return editavel_; }
  // The incidences the current row's switches suggest.
  const TnRuvORelacEventoIncid& EventoIncid() const { return eventoIncid_; }
  void AtualizaCursorEvento() { eventoIncid_.AtualizaCursorEvento(nClientDataSet()); }

 private:
  bool EmEdicao() const;
  void ConfigurarEventoInteiro();
  void ConfigurarGravarEvento();
  void ConfigurarDirf();
  void ConfigurarProcedimento();
  void CopiarClassificacaoDaEstrutura();
  void DigitarEstrutura(TnField& campo, std::string_view texto);
  void MostrarEventoHistorico();
  void MarcarOrigem();

  bool editavel_ = true;
  TnRuvORelacEventoIncid eventoIncid_;
};

// The general pay-item lookup: every pay item, system ones included.
class TnRuvDCEvento : public TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMEvento_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEvento_U
