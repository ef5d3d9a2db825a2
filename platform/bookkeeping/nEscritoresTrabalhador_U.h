#pragma once
// Writers of the worker's own events, layout S-1.3: S-2190 (preliminary
// admission, from FUNCCONTRATOPRE), S-2205 (cadastral alteration of the
// person of a contract) and S-2300 (start of a worker without an employment
// contract), and the person's groups that the admission (S-2200) shares with
// them: who the worker is, where they live, their dependants and contacts,
// read from FUNCPESSOA and DEPENDENTE. They register with
// TnRegistroEscritoresEvento when the library loads.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "nControleXMLeSocial_U.h"
#include "nDocumentoXMLEvento_U.h"
#include "nEscritoresTabelas_U.h"

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace bookkeeping {

TnEventoGerado EscreverS2190(const TnPedidoEvento& pedido);
TnEventoGerado EscreverS2205(const TnPedidoEvento& pedido);
TnEventoGerado EscreverS2300(const TnPedidoEvento& pedido);

// The contract (key CODIGOFUNCCONTR of the request, else of the
// transaction's key row) with its person: every column of FUNCCONTRATO and
// of FUNCPESSOA (the person's own columns named as FUNCPESSOA names them;
// CODIGOFUNCPESSOA and TIPOALTERACAOESOCIAL, which both tables have, once:
// the contract's). Empty when the contract is gone; EnGeracaoXML when neither
// names a contract.
std::unique_ptr<fw::TnClientDataSet> LerContratoPessoa(const TnPedidoEvento& pedido);

// Which event's person group is written: the admission's and the start's
// "trabalhador" (with cpfTrab and nascimento) or the alteration's
// "dadosTrabalhador" (with paisNac in place of nascimento).
enum class TnGrupoTrabalhador { Admissao, InicioTSV, AlteracaoCadastral };

// Writes the person group of the event under `pai`, from a row of
// LerContratoPessoa, with the contract's dependants. EnGeracaoXML naming
// table and column for a value the layout requires and the row lacks.
void EscreverTrabalhador(TnDocumentoXMLEvento::TnNo pai, const TnPedidoEvento& pedido, const fw::TnClientDataSet& linha,
                         TnGrupoTrabalhador grupo);

// The eSocial registration number of the contract as the layout takes it
// (MATRICULAESOCIAL trimmed; the contract code when it is empty).
std::string MatriculaDoContrato(const fw::TnClientDataSet& linha);

// What every event of the worker starts with: the event element with a new
// Id (kept in gerado), ideEvento (indRetif 1, or 2 with the receipt of the
// event a retification corrects) and ideEmpregador, which completarEmpregador,
// when given, writes more into (a lawsuit's directly responsible employer).
TnDocumentoXMLEvento::TnNo IniciarEventoTrabalhador(
    TnDocumentoXMLEvento& doc, std::string_view elemento, const TnPedidoEvento& pedido, const TnEmpregador& empregador,
    const TnCFGEmpresa& cfg, TnEventoGerado& gerado,
    const std::function<void(TnDocumentoXMLEvento::TnNo)>& completarEmpregador = {});

// The remuneration group from a salary row (TIPOSALARIO, VALORSAL, DESCRSAL
// of FUNCSALARIO or FUNCCONTRATOPRE, named by `tabela`).
void EscreverRemuneracao(TnDocumentoXMLEvento::TnNo pai, const TnPedidoEvento& pedido, const fw::TnClientDataSet& salario,
                         const char* tabela);

// The groups of the start of a worker without employment bond (S-2300) that
// its alteration (S-2306) writes too, from a row of LerContratoPessoa:
// natAtividade for the categories the layout asks it of (rural for the
// rural kinds of bond, FUNCCONTRATO.TIPOVINCULO 20, 25, 70, 75), and the
// intern's infoEstagiario (categories 901 and 906) under infoComplementares.
void EscreverNaturezaAtividadeTSV(TnDocumentoXMLEvento::TnNo info, const fw::TnClientDataSet& linha, int categoria);
void EscreverEstagiarioTSV(TnDocumentoXMLEvento::TnNo complementares, const TnPedidoEvento& pedido,
                           const fw::TnClientDataSet& linha, int categoria);

// Whether the eSocial category goes by the events of workers without an
// employment contract (S-2300 / S-2306 / S-2399) rather than S-2200.
bool EhCategoriaSemVinculo(int categESocial);

}  // namespace bookkeeping
