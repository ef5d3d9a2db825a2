#pragma once
// The GRRF file (TnruvDPGerarGRRF, "GRRF" under "110 Arquivos"): for the
// terminations of a date range it writes "GRRF.RE", the fixed-width file of
// the FGTS collection guide for terminations delivered through Conectividade
// Social (one record 00 for the responsible, a record 10 per establishment,
// a record 40 per termination, the trailer 90), and generates the FGTS debts
// of every selected termination through TnRuvDPGerarDebitoFGTS, one
// establishment at a time.
//
// Terminations collected through FGTS Digital (from its start date) stay out
// of the file; their debts are still generated, and the run lists those
// without a processed S-2299 and those whose debt differs from the FGTS the
// eSocial returns (S-5003) computed. When every selected termination falls
// under FGTS Digital no file is written.
//
// The file: records of 360 single-byte characters, "*" at 360, carriage
// return and line feed after every record but the trailer; numbers
// right-aligned and zero-filled, texts left-aligned and blank-filled, dates
// ddmmyyyy, amounts in cents (ties to even) in 15 digits. On the command line
// it goes to PastaArq (created when missing; empty or "C:\" means temp/grrf
// under the working folder); in the web host no typed server path is
// written: the file is offered to the session as a download.
//
// Before anything is read or written the run refuses, on pRespArq, a
// responsible accountant that does not exist (a file without its header
// record 00 would be refused by the government's validator). An
// establishment's record 10 is written whenever one of its records 40 is.
#include <string>
#include <vector>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

inline constexpr const char* kClasseGerarGRRF = "TnruvDPGerarGRRF";
inline constexpr const char* kCaptionGerarGRRF = "GRRF";
inline constexpr const char* kCaptionPainelGerarGRRF = "Gerar GRRF";
inline constexpr const char* kNomeArquivoGRRF = "GRRF.RE";
inline constexpr const char* kPastaPadraoGRRF = ".\\temp\\grrf";

// The panel's items.
inline constexpr const char* kParamDataRecolGRRF = "pDataRecol";
inline constexpr const char* kParamDataInicialGRRF = "pDataInicial";
inline constexpr const char* kParamDataFinalGRRF = "pDataFinal";
inline constexpr const char* kParamComplementaresGRRF = "pComplementares";
inline constexpr const char* kParamComplementarGRRF = "pComplementar";
inline constexpr const char* kParamGrupoProcGRRF = "CodigoGrupoProc";
inline constexpr const char* kParamEmpresasGRRF = "Empresas";
inline constexpr const char* kParamEstabsGRRF = "Estabs";
inline constexpr const char* kParamOrgansGRRF = "Organs";
inline constexpr const char* kParamFuncsGRRF = "Funcs";
inline constexpr const char* kParamSindsGRRF = "Sinds";
inline constexpr const char* kParamTiposContrsGRRF = "TiposContrs";
inline constexpr const char* kParamRespArqGRRF = "pRespArq";
inline constexpr const char* kParamPessoaContatoGRRF = "pPessoaContato";
inline constexpr const char* kParamPastaArqGRRF = "PastaArq";
inline constexpr const char* kParamValidacaoExternaGRRF = "pValidacaoExterna";
// The FGTS Digital notice above the parameters (read only).
inline constexpr const char* kParamAvisoFGTSDigitalGRRF = "pAvisoFGTSDigital";

// The messages.
inline constexpr const char* kMsgNenhumaGRRF = "Nenhuma GRRF gerada.";
inline constexpr const char* kMsgOperacaoConcluidaGRRF = "Operação concluída!";
inline constexpr const char* kMsgPastaInvalidaGRRF = "Pasta de destino inválida!";
inline constexpr const char* kMsgResponsavelInexistenteGRRF =
    "Contador responsável pelo arquivo não encontrado! Informe um contador cadastrado.";
inline constexpr const char* kMsgSemS2299GRRF =
    "Não foi identificado o S-2299 processado para o(s) Empregado(s). Regularize o envio para posterior cálculo do "
    "FGTS Rescisório!";
inline constexpr const char* kMsgDiferencaFGTSDigitalGRRF =
    "Foram encontrados Empregados com diferença de valores apurados.";
inline constexpr const char* kPrefixoFuncionarioGRRF = "Funcionário: ";

// The FGTS Digital notice for its start date.
std::string AvisoFGTSDigitalGRRF(fw::TnData inicio);

// ---------------------------------------------------------------- the layout

// The stored inscription type (1 CPF, 2 CNPJ, 3 CNO/CEI, 4 abroad, 5 CGC) as
// the layout numbers it: 1 becomes 3, any other v becomes v - 1.
int TipoInscricaoGRRF(int tipoInscr);
// The amount in cents (ties to even), 15 digits.
std::string CentavosGRRF(const fw::TnDecimal& valor);
// Street type, street, the number and a blank (none when the number is 0 or
// empty), the complement; cleaned to 50 characters.
std::string EnderecoGRRF(const std::string& tipoLogradouro, const std::string& rua, const std::string& numero,
                         const std::string& complemento);
// Field 14 of record 10 from the company's size code.
std::string IndicadorSimplesGRRF(int porte);

struct TnDadosAvisoGRRF {
  std::string tipoAfastSefip;  // movement code
  int avisoPrevio = 0;         // 1 worked, 2 indemnified, 3 absence/dispensed, 4 partly worked
  int codigoSaque = 0;
  int codigoCausa = 0;
  int novoEmpregoAvPrevio = 0;
  int diasAvInden = 0;
  fw::TnData dataAvPrevio, dataResc, dataAdm;
};
// Field 21 and field 22 (8 blanks when it has none).
std::string IndicadorAvisoGRRF(const TnDadosAvisoGRRF& d);
std::string InicioAvisoGRRF(const TnDadosAvisoGRRF& d);

// The address and telephone of the responsible and of an establishment
// (fields 8 to 14 of record 00, 6 to 12 of record 10).
struct TnLocalGRRF {
  std::string endereco;  // composed (EnderecoGRRF)
  std::string bairro, cep, cidade, uf, ddd, fone;
};
struct TnRegistro00GRRF {
  int tipoInscr = 0;  // stored type
  std::string inscricao, nome, contato;
  TnLocalGRRF local;
  std::string email;
  fw::TnData dataRecol;
};
struct TnRegistro10GRRF {
  int tipoInscr = 0;
  std::string inscricao, nome;
  TnLocalGRRF local;
  std::string atividade;
  int porte = 0;
  int fpas = 0;
};
struct TnRegistro40GRRF {
  int tipoInscr = 0;
  std::string inscricao;
  int tipoInscrOutEmp = 0;  // 0: no other company
  std::string inscricaoOutEmp;
  std::string pis;
  fw::TnData dataAdm;
  std::string categoria, nome, numeroCTPS, serieCTPS;
  int sexo = 0, grauInstr = 0;
  fw::TnData dataNasc;
  fw::TnDecimal cargaHorMensal;
  std::string cbo;
  fw::TnData dataOpcaoFGTS;
  TnDadosAvisoGRRF aviso;
  bool reposicaoVaga = false;
  fw::TnData dataHomolg;
  fw::TnDecimal valorDissidio, valMesAnt, valMes, valInden;
  char indicadorPensao = 'N';
  fw::TnDecimal percPensao, valorPensao;
  std::string cpf;
  fw::TnDecimal saldoResc, remMulta;
  int fpasTermo = 0;  // the termination's FPAS, for its establishment's record 10
};
// The records, 360 characters each, without line end.
std::string MontarRegistro00GRRF(const TnRegistro00GRRF& r);
std::string MontarRegistro10GRRF(const TnRegistro10GRRF& r);
std::string MontarRegistro40GRRF(const TnRegistro40GRRF& r);
std::string MontarRegistro90GRRF();

// ---------------------------------------------------------------- the process

class TnruvDPGerarGRRF : public report::TnDMPowerParam {
 public:
  void DataModuleCreate() override;
  void CriarParametros() override;
  void ParamChange(const report::TnpqParamItem& item) override;
  // The panel's rules, the code lists, the responsible accountant and the
  // folder, before anything is read or written.
  void ValidarDado() override;
  void Executar() override;

 private:
  struct TnRun;
  std::string Texto(const char* alias) const;
  fw::TnData DataOuPadrao(const char* alias, fw::TnData padrao) const;
  bool EmWeb() const;
  std::string PastaDestino() const;

  std::string arquivoGerado_;
};

}  // namespace corvane

namespace nruvDPGerarGRRF_U {
void Inicializar();
void Finalizar();
}  // namespace nruvDPGerarGRRF_U
